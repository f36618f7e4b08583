// Why a file could not be read or written, in the interface language.
//
// The file functions (persistence/file_system.h) give their reason in
// English, as "<what failed>: <system error>" ("cannot create the file:
// Permission denied") or as one fixed sentence ("the file is read-only").
// The command line prints them as they are; the window shows them in the
// language of the interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendrel {

// `reason` in the language (0 English: unchanged; any other value Dutch).
// A part the table does not know stays as it is, so nothing of the reason is
// lost.
std::string FailureReasonText(std::string_view reason, std::int32_t language);

}  // namespace wendrel
