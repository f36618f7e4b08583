# A Debian package of what `cmake --install` lays out: `cpack -G DEB` in a
# build folder (scripts/release.sh builds a Release and does this). The
# libraries the executables link to are found by dpkg-shlibdeps; the rest is
# named here.
set(CPACK_PACKAGE_NAME wendrel)
set(CPACK_PACKAGE_VENDOR "Wendrel")
set(CPACK_PACKAGE_CONTACT "Wendrel developers <wendrel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the SAP energy rating of a dwelling")
set(CPACK_PACKAGE_DESCRIPTION
  "Wendrel works out the SAP energy rating of a dwelling with the SAP
worksheet version 9.80, the annual SAP 2005 method. An energy assessor
enters dimensions, ventilation, building elements, water heating, gains,
heating systems and fuel prices on thirteen worksheet pages; every input
recalculates the whole worksheet down to the rating, its band and the CO2
emissions. Standard tables, a worksheet report, English and Dutch texts,
and the command line wendrel-calc for batches are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(WENDREL_GUI)
  # The window can't open without Qt's platform plugins, which libqt6gui6
  # only recommends. The fonts stand in for Arial, Courier New and Calibri,
  # which the font settings and the guide pages name; Qt's own translations
  # give its dialogs Dutch buttons.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-crosextra-carlito, qt6-translations-l10n")
endif()

include(CPack)
