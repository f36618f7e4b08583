/*
 * Puts an English file-failure reason into Dutch by table lookup. The reason is split at its first
 * ": ", and each half is matched whole, first against the fixed English phrases and then against
 * the system's message text for a set of errno values. Any half that matches neither table is
 * returned unchanged, so the reason is never shortened.
 */
#include "language/failure_reasons.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace wendrel {

namespace {

// What failed, and the fixed sentences, as the file functions write them.
constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
    {"cannot create the file", "kan het bestand niet aanmaken"},
    {"cannot open the file", "kan het bestand niet openen"},
    {"cannot read the file", "kan het bestand niet lezen"},
    {"cannot write the file", "kan het bestand niet schrijven"},
    {"cannot replace the file", "kan het bestand niet vervangen"},
    {"cannot lock the file", "kan het bestand niet vergrendelen"},
    {"cannot examine the file", "kan het bestand niet onderzoeken"},
    {"cannot set permissions", "kan de rechten niet instellen"},
    {"the file is in use by another program", "het bestand is in gebruik door een ander programma"},
    {"the file is read-only", "het bestand is alleen-lezen"},
    {"the file is too large", "het bestand is te groot"},
    {"not a regular file", "geen gewoon bestand"},
};

// The system's own words for the errors a file operation meets.
constexpr std::pair<int, std::string_view> kSystemErrors[] = {
    {ENOENT, "bestand of map bestaat niet"},
    {EACCES, "geen toegang"},
    {EPERM, "bewerking niet toegestaan"},
    {EROFS, "het bestandssysteem is alleen-lezen"},
    {ENOSPC, "geen ruimte meer op het station"},
    {EDQUOT, "schijfquotum overschreden"},
    {EISDIR, "is een map"},
    {ENOTDIR, "een deel van het pad is geen map"},
    {ENAMETOOLONG, "bestandsnaam te lang"},
    {EEXIST, "bestand bestaat al"},
    {EBUSY, "apparaat of bron bezet"},
    {EWOULDBLOCK, "tijdelijk niet beschikbaar"},
    {EIO, "invoer-/uitvoerfout"},
    {EFBIG, "bestand te groot"},
    {EMFILE, "te veel open bestanden"},
    {ELOOP, "te veel niveaus van symbolische koppelingen"},
    {EXDEV, "koppeling tussen verschillende apparaten"},
    {EINVAL, "ongeldig argument"},
};

std::string Dutch(std::string_view part) {
  for (const auto& [english, dutch] : kPhrases)
    if (part == english) return std::string(dutch);
  // The comparison is with std::strerror's text on this platform, exact and case-sensitive. It
  // matches only when the reason was built from that same text.
  for (const auto& [error, dutch] : kSystemErrors)
    if (part == std::strerror(error)) return std::string(dutch);
  // An unknown part passes through unchanged: "cannot create the file: Disk full" keeps "Disk
  // full" in English unless it equals a listed strerror text.
  return std::string(part);
}

}  // namespace

std::string FailureReasonText(std::string_view reason, std::int32_t language) {
  // Language 0 returns the reason untouched, without splitting it.
  if (language == 0) return std::string(reason);
  // Only the first ": " splits. In "cannot open the file: a: b", the part "a: b" is looked up as a
  // whole and so usually stays unchanged.
  const size_t colon = reason.find(": ");
  if (colon == std::string_view::npos) return Dutch(reason);
  return Dutch(reason.substr(0, colon)) + ": " + Dutch(reason.substr(colon + 2));
}

}  // namespace wendrel
