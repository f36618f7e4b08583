# Installing lays the program out as it runs: the executables with data/,
# tables/, text/ and docs/ beside them in a folder of their own
# (<prefix>/lib/wendrel), because the program finds every file through its
# own folder. <prefix>/bin holds links to the executables; the program
# follows the link to its real folder. The desktop entry, icons and
# AppStream file go to the standard places under <prefix>/share.
include(GNUInstallDirs)

set(wendrel_programs wendrel-calc)
if(TARGET wendrel)
  list(APPEND wendrel_programs wendrel)
endif()

# The links are relative, so the installed tree can be moved as a whole
# (a package's staging folder, a different prefix).
file(RELATIVE_PATH wendrel_link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${WENDREL_INSTALL_DIR})
install(CODE "
  set(wendrel_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${wendrel_bin}\")
  foreach(program ${wendrel_programs})
    message(STATUS \"Linking: \${wendrel_bin}/\${program} -> ${wendrel_link_target}/\${program}\")
    file(CREATE_LINK \"${wendrel_link_target}/\${program}\" \"\${wendrel_bin}/\${program}\" SYMBOLIC)
  endforeach()")

if(TARGET wendrel)
  set(wendrel_desktop_dir ${WENDREL_RESOURCE_DIR}/desktop)
  install(FILES ${wendrel_desktop_dir}/wendrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # AppStream finds a component's file by its id.
  install(FILES ${wendrel_desktop_dir}/wendrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    RENAME io.github.wendrel.Wendrel.metainfo.xml)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${WENDREL_RESOURCE_DIR}/icons/wendrel-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME wendrel.png)
  endforeach()
  install(FILES ${WENDREL_RESOURCE_DIR}/icons/wendrel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
