// Reports > Energy certificate… and the button on page 11: the assessor
// asked once and kept, the preview of both pages, the two-page PDF with both
// graphs (rendered and sampled), printing through the print dialog, and the
// Dutch certificate with the Dutch measure names and the window's decimal
// mark.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <cstdlib>
#include <optional>
#include <set>

#include "app/aids/assessor_aids.h"
#include "app/aids/certificate_window.h"
#include "drawing/band_look.h"
#include "input/measures_file.h"
#include "settings/certificate_assessor.h"
#include "tests/gui/data_folder.h"
#include "worksheet/box_names.h"

namespace wendrel::testing_gui {
namespace {

class CertificateWindowTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    Ship({"measures.txt", "measuresn.txt"});
    StartShippedExample();
  }
  app::CertificatePart& Part() { return Form().Aids().Certificate(); }
  void KeepAssessor(const char* name, const char* number) {
    ASSERT_TRUE(settings::WriteCertificateAssessor(AppDir().toStdString(), {name, number}).ok);
  }
  QString Temp(const char* name) const { return AppDir() + QString::fromLatin1(name); }
};

// The text of a PDF's pages by pdftotext, or nothing without it.
std::optional<QString> PdfText(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `page` of a PDF rendered by pdftoppm at a low resolution.
QImage RenderedPage(const QString& pdf, int page, const QString& stem) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                       pdf, stem});
  if (!process.waitForFinished(20000)) return {};
  return QImage(stem + QStringLiteral(".png"));
}

// The colours found anywhere in `image`.
std::set<QRgb> Colours(const QImage& image) {
  std::set<QRgb> colours;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y) & 0xffffff);
  return colours;
}

// Whether `colours` hold `wanted`, give or take the rounding of the PDF's
// colour values (2 of 255 a channel).
bool HasColour(const std::set<QRgb>& colours, const QString& wanted) {
  const QColor w(wanted);
  for (const QRgb c : colours)
    if (std::abs(qRed(c) - w.red()) <= 2 && std::abs(qGreen(c) - w.green()) <= 2 && std::abs(qBlue(c) - w.blue()) <= 2)
      return true;
  return false;
}

int PdfPages(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString bytes = QString::fromLatin1(file.readAll());
  return static_cast<int>(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The PDF's text as words: the font's ligatures (ﬁ, ﬂ, ﬀ, ﬃ, ﬄ) spelt out,
// white space folded.
QString Unligated(QString text) {
  const std::pair<char16_t, const char*> ligatures[] = {
      {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
  for (const auto& [ligature, letters] : ligatures) text.replace(QChar(ligature), QString::fromLatin1(letters));
  return text.simplified();
}

TEST_F(CertificateWindowTest, TheAssessorIsAskedOnceKeptAndChangeable) {
  Dialogs().ExpectText(QStringLiteral("Jane Smith"));
  Dialogs().ExpectText(QStringLiteral("STRO001234"));
  Action("Mn00Certificate")->trigger();
  ASSERT_NE(Part().Window(), nullptr);
  EXPECT_TRUE(Part().Window()->isVisible());
  EXPECT_EQ(Part().Window()->Certificate().assessor_name, "Jane Smith");
  EXPECT_EQ(Part().Window()->Certificate().accreditation_number, "STRO001234");

  // Opened again, from the button on page 11: nothing asked.
  Part().Window()->close();
  Form().Find<QAbstractButton>(u"Bu1160")->click();
  EXPECT_TRUE(Part().Window()->isVisible());
  Dialogs().VerifyAllShown();

  // "Assessor…" offers what is kept and keeps the change.
  Dialogs().ExpectText(QStringLiteral("John Jones"));
  Dialogs().ExpectText(QStringLiteral("NHER 42"));
  Part().Window()->AssessorButton()->click();
  EXPECT_EQ(Dialogs().LastInitialText(), QStringLiteral("STRO001234"));
  EXPECT_EQ(Part().Window()->Certificate().assessor_name, "John Jones");
  const auto kept = settings::ReadCertificateAssessor(AppDir().toStdString());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->accreditation_number, "NHER 42");
}

TEST_F(CertificateWindowTest, ACancelledQuestionIsAskedAgainNextTime) {
  Dialogs().ExpectText(std::nullopt);
  Action("Mn00Certificate")->trigger();
  EXPECT_TRUE(Part().Window()->isVisible());
  EXPECT_EQ(Part().Window()->Certificate().assessor_name, "");
  EXPECT_FALSE(settings::ReadCertificateAssessor(AppDir().toStdString()).has_value());
  Dialogs().ExpectText(QStringLiteral("Jane Smith"));
  Dialogs().ExpectText(QStringLiteral("1"));
  Action("Mn00Certificate")->trigger();
  Dialogs().VerifyAllShown();
}

TEST_F(CertificateWindowTest, ThePdfAndThePrintHaveTwoPagesWithBothGraphs) {
  KeepAssessor("Jane Smith", "STRO001234");
  Action("Mn00Certificate")->trigger();
  const QString pdf = Temp("certificate.pdf");
  Dialogs().ExpectSaveFile(pdf);
  Part().Window()->PdfButton()->click();
  EXPECT_EQ(PdfPages(pdf), 2);
  const QString printed = Temp("printed.pdf");
  Dialogs().ExpectPrint(printed);
  Part().Window()->PrintButton()->click();
  EXPECT_EQ(PdfPages(printed), 2);
  Dialogs().VerifyAllShown();

  const std::optional<QString> text = PdfText(pdf);
  if (!text) GTEST_SKIP() << "pdftotext and pdftoppm are not installed";
  for (const char* run : {"Energy Efficiency Rating", "Environmental Impact (CO2) Rating", "Jane Smith",
                          "Page 1 of 2", "Page 2 of 2", "Lower cost measures", "Further measures"})
    EXPECT_TRUE(Unligated(*text).contains(QString::fromUtf8(run))) << run << "\n" << text->toStdString();
  // Page 1 shows every bar of both scales; page 2 no graph, only the tags.
  const std::set<QRgb> first = Colours(RenderedPage(pdf, 1, Temp("page1")));
  const std::set<QRgb> second = Colours(RenderedPage(pdf, 2, Temp("page2")));
  ASSERT_FALSE(first.empty());
  for (int band = 1; band <= 7; ++band) {
    EXPECT_TRUE(HasColour(first, drawing::LookOfBand(band).background)) << "energy band " << band;
    EXPECT_TRUE(HasColour(first, drawing::LookOfImpactBand(band).background)) << "impact band " << band;
  }
  EXPECT_FALSE(HasColour(second, drawing::LookOfBand(7).background));
}

TEST_F(CertificateWindowTest, TheDutchCertificateHasTheDutchMeasuresAndTheDecimalComma) {
  OpenWindow(kDutch);
  StartUp();
  Form().Find<QAbstractButton>(u"SpDutch")->click();
  KeepAssessor("Jan de Vries", "EPA-12345");
  const report::EnergyCertificate c = Part().Make();
  const MeasureList dutch = ReadMeasuresFile(MeasuresFileFor(AppDir().toStdString(), 1));
  const MeasureList english = ReadMeasuresFile(MeasuresFileFor(AppDir().toStdString(), 0));
  ASSERT_FALSE(report::AllRecommendations(c).empty());
  for (const report::CertificateRecommendation* r : report::AllRecommendations(c)) {
    bool in_dutch = false, in_english = false;
    for (const Measure& m : dutch.measures) in_dutch |= m.name == r->name;
    for (const Measure& m : english.measures) in_english |= m.name == r->name;
    EXPECT_TRUE(in_dutch && !in_english) << r->name;
  }
  EXPECT_EQ(c.captions.title, "Energiecertificaat");
  EXPECT_NE(c.co2_current_text.find(','), std::string::npos) << c.co2_current_text;
  EXPECT_EQ(c.co2_current_text.find('.'), std::string::npos) << c.co2_current_text;
  EXPECT_NE(c.date.find('-'), std::string::npos) << c.date;
}

}  // namespace
}  // namespace wendrel::testing_gui
