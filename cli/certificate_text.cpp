// --certificate FILE.dbl --pdf OUT.pdf [--lang en|nl]: the energy
// certificate of one worksheet as the same two-page PDF the window writes.
// The content is report/energy_certificate.h's, in the language chosen
// (the worksheet's own by default) with its decimal mark, its measures file
// and its date form; the assessor is the one the window keeps in the
// preferences. The drawing is Qt's, behind drawing/certificate_file.h.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/one_line_text.h"
#include "cli/worksheet_inputs.h"
#include "drawing/certificate_file.h"
#include "input/measures_file.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "language/message_ids.h"
#include "language/messages.h"
#include "report/energy_certificate.h"
#include "report/report_date.h"
#include "settings/certificate_assessor.h"

namespace wendrel::cli {

namespace {

constexpr std::int32_t kEnglish = 0;
constexpr std::int32_t kDutch = 1;

std::string Folder(const std::string& dir) {
  if (dir.empty() || dir.back() == '/') return dir;
  return dir + "/";
}

// The messages of the language file of `language` into the program's
// table, so the certificate's captions are that language's; a file that
// can't be read leaves the English compiled in.
void LoadMessages(const std::string& folder, std::int32_t language) {
  ClearMessages();
  std::vector<std::string> lines;
  const std::filesystem::path path = std::filesystem::path(folder) / LangFileName("data/comps.lng", language);
  if (!ReadLanguageFile(path.string(), lines).ok) return;
  for (const std::string& line : lines) {
    const LangLine parts = SplitLangLine(line);
    if (parts.kind != layout::ComponentKind::kMessageArray || parts.component.empty() ||
        parts.component.size() > 4 || parts.component.find_first_not_of("0123456789") != std::string::npos)
      continue;
    SetLanguageMessage(std::stoi(parts.component), parts.key);
  }
}

}  // namespace

int RunCertificate(const Invocation& run) {
  const Options& o = run.options;
  if (o.files.size() != 1) {
    run.err << "wendrel-calc: --certificate needs one data file\n";
    return kStatusFailed;
  }
  if (o.pdf_path.empty()) {
    run.err << "wendrel-calc: --certificate needs --pdf OUT.pdf\n";
    return kStatusFailed;
  }
  Worksheet ws;
  if (!ReadInput(o.files.front(), o, true, ws, run.err)) return kStatusFailed;
  WarnComputedBoxes(o, run.err);

  const std::string folder = Folder(run.environment.program_dir);
  const std::int32_t language =
      o.language == "en" ? kEnglish : o.language == "nl" ? kDutch : (ws.Opts[opt::kLanguage] == 0 ? kEnglish : kDutch);
  LoadMessages(folder, language);

  int status = kStatusDone;
  const std::string measures_path = MeasuresFileFor(folder, language);
  const MeasureList measures = ReadMeasuresFile(measures_path);
  if (!measures.read) {
    // The certificate is still made, without recommendations.
    run.err << "wendrel-calc: " << MessageText(Msg::kMeasuresUnreadable) << OneLineText(measures_path) << ": "
            << OneLineText(measures.read_error) << "\n";
    status = kStatusFailed;
  }

  report::CertificateInputs inputs;
  if (const auto assessor = settings::ReadCertificateAssessor(folder)) {
    inputs.assessor_name = assessor->name;
    inputs.accreditation_number = assessor->accreditation_number;
  }
  std::tm today = run.environment.now ? run.environment.now() : report::LocalTimeNow();
  today.tm_hour = today.tm_min = today.tm_sec = 0;  // the date alone
  inputs.date = report::FormatReportDateTime(today, language == kEnglish ? report::DateStyle::English
                                                                         : report::DateStyle::Dutch);
  inputs.decimal_mark = language == kEnglish ? "." : ",";

  const report::EnergyCertificate certificate = report::MakeEnergyCertificate(ws, measures.measures, inputs);
  const drawing::CertificateFileResult written = drawing::WriteCertificatePdf(certificate, o.pdf_path);
  if (!written.ok) {
    run.err << "wendrel-calc: " << OneLineText(o.pdf_path) << ": " << OneLineText(written.reason) << "\n";
    return kStatusFailed;
  }
  return status;
}

}  // namespace wendrel::cli
