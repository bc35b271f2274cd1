/*
 * Runs the export, copy and describe commands against a small hand-built graph and checks the
 * files, the log and the message boxes they leave behind. A command blocks in its dialog, so a
 * test first arms WhenShown with what the user would do and then calls the command; the dialog's
 * own event loop fires the timer that acts. A second timer in the fixture answers message boxes
 * and collects their texts in told. Log entries go to the shared stub shell, which is cleared for
 * each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QMessageBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "testing/ChooseFile.h"
#include "testing/FileSizeLimit.h"
#include "forms/export/GraphDescriptionDialog.h"
#include "forms/export/GraphExportCommands.h"
#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/qt/ClipboardPicture.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "dialogs/MessageBox.h"
#include "testing/QtTestApp.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace gradplot {
namespace {

// Acts on the dialog of that type once the command has shown it.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  // Looks again every 10 ms until a visible dialog of the type turns up, acts on it once and
  // stops. Callers capture locals by reference, so the command that shows the dialog has to run
  // before those locals go out of scope.
  QTimer::singleShot(10, [act] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = dynamic_cast<Dialog*>(w); dialog && dialog->isVisible()) return act(*dialog);
    WhenShown<Dialog>(act);
  });
}

class ExportCommands : public ::testing::Test {
 protected:
  // The application must exist before the timer starts and before a command creates a widget.
  void SetUp() override {
    platformtest::qtApp();
    // Runs only while some event loop does, which includes the loop of an open modal dialog. The
    // connection captures this, and ends with the fixture because the timer is a member of it.
    QObject::connect(&boxAnswerer, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<platform::MessageBox*>(w); box && box->isVisible()) {
          told << box->text();
          box->accept();
        } else if (auto* replace = qobject_cast<QMessageBox*>(w); replace && replace->isVisible()) {
          replace->button(QMessageBox::Yes)->click();  // the file dialog's question: replace the file?
        }
    });
    boxAnswerer.start(20);
    folder = testfolder::make();
    // In tenths of a millimetre, the unit the pixel check in the PNG test works with, this is an
    // A4 page.
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
    // StubShell() hands back the same shell each time, so entries of an earlier test would
    // otherwise upset the counts of log lines.
    graph::StubShell().log.clear();
    doc.AppendDiagram(graph::testing::HandBuiltDiagram(doc, "Axis"));
  }
  QString PathOf(const char* name) const { return QString::fromStdString((folder / name).string()); }

  graph::GraphDoc doc{graph::StubShell()};
  std::filesystem::path folder;
  // Every message box a command shows is answered with OK, its text kept here.
  QTimer boxAnswerer;
  QStringList told;
};

TEST_F(ExportCommands, PngAtTheChosenResolutionWhichBecomesTheDefault) {
  const QString path = PathOf("g.png");
  WhenShown<QFileDialog>([&](QFileDialog& d) {
    auto& dialog = dynamic_cast<SaveAsBitmapDialog&>(d);
    dialog.ResolutionBox()->setCurrentText(" 75");
    platformtest::chooseFile(dialog, path);
  });
  // Starts at a value other than 75, so that the check below proves the command wrote the chosen
  // resolution back.
  int dpi = 100;
  ExportPngCommand(doc, "G", dpi, true, nullptr, {});
  EXPECT_EQ(dpi, 75);
  const std::optional<graph::ExportGeometry> geometry = graph::SetupBmpRectangles(doc);
  const QImage image(path);
  // The geometry is in tenths of a millimetre, hence the 0.1, and the fraction of a pixel is cut
  // off: a width of 2100 at 75 DPI would give 620.08, so 620 pixels.
  EXPECT_EQ(image.width(), static_cast<int>(75 / 25.4 * geometry->width * 0.1));
  ASSERT_EQ(graph::StubShell().log.size(), 1u);
  EXPECT_NE(graph::StubShell().log[0].text.find("Into file \"" + path.toStdString() + "\"  Resolution: 75 DPI"),
            std::string::npos);
}

TEST_F(ExportCommands, AnEightBitBitmapAndAPlaceableMetafile) {
  WhenShown<QFileDialog>([&](QFileDialog& d) {
    auto& dialog = dynamic_cast<SaveAsBitmapDialog&>(d);
    // Button 0 is the palette choice of up to 256 colours, which is why the file must read back as
    // Indexed8.
    dialog.DepthButton(0)->setChecked(true);
    platformtest::chooseFile(dialog, PathOf("g.bmp"));
  });
  int dpi = 100;
  ExportBitmapCommand(doc, "G", dpi, false, nullptr, {});
  EXPECT_EQ(QImage(PathOf("g.bmp")).format(), QImage::Format_Indexed8);

  WhenShown<QFileDialog>([&](QFileDialog& d) {
    auto& dialog = dynamic_cast<SaveAsMetafileDialog&>(d);
    dialog.TypeBox()->setCurrentIndex(1);
    platformtest::chooseFile(dialog, PathOf("g.wmf"));
  });
  ExportMetafileCommand(doc, "G", false, nullptr, {});
  // The bitmap export logged the first entry and the metafile the second, hence log[1] below.
  ASSERT_EQ(graph::StubShell().log.size(), 2u);
  EXPECT_TRUE(graph::StubShell().log[1].text.starts_with("Exporting in Windows Placeable Metafile Format"));
  EXPECT_TRUE(told.isEmpty());
}

// Rejecting the file dialog must give one message, no log entry and no file, not even an empty
// one.
TEST_F(ExportCommands, ACancelledIllustratorExportSaysSoAndWritesNothing) {
  WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  ExportIllustratorCommand(doc, "G", nullptr, {});
  EXPECT_EQ(told, QStringList{"Graph export cancelled!"});
  EXPECT_TRUE(graph::StubShell().log.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Every export into a file that cannot be written says its own words, then the file and the
// system's reason: a limit on the size of files stands for a full disk, a missing folder for a
// place that cannot take the file.
TEST_F(ExportCommands, AFileThatCannotBeWrittenIsToldWithTheFileAndTheReason) {
  // A full disk: no file may grow while the command writes.
  const QString noSpace = "write error: " + QString::fromLocal8Bit(testfolder::systemText(EFBIG));
  // The temporary file goes into the target's folder, so a missing folder already fails there,
  // before anything is written.
  const QString noFolder = "cannot create a temporary file beside it: " + QString::fromLocal8Bit(testfolder::systemText(ENOENT));
  int dpi = 100;
  // The name steers the case: a "full" prefix turns on the size limit in the loop, and the
  // extension decides which words ExportMetafileCommand uses, "place-able metafile" for .wmf and
  // the general ones for .emf.
  const struct {
    const char* name;
    std::function<void()> command;
    QString told;  // %1 is the file
  } cases[] = {
      {"full.ai", [&] { ExportIllustratorCommand(doc, "G", nullptr, {}); },
       "Cannot create the file!\nCannot save %1: " + noSpace},
      {"missing/g.ai", [&] { ExportIllustratorCommand(doc, "G", nullptr, {}); },
       "Cannot create the file!\nCannot save %1: " + noFolder},
      {"full.emf", [&] { ExportMetafileCommand(doc, "G", false, nullptr, {}); },
       "Cannot create the file!\nCannot save %1: " + noSpace},
      {"full.wmf", [&] { ExportMetafileCommand(doc, "G", false, nullptr, {}); },
       "Cannot create the place-able metafile!\nCannot save %1: " + noSpace},
      {"full.bmp", [&] { ExportBitmapCommand(doc, "G", dpi, false, nullptr, {}); },
       "Cannot create the bitmap (DIB) file!\nCannot save %1: " + noSpace},
      {"full.png", [&] { ExportPngCommand(doc, "G", dpi, false, nullptr, {}); },
       "Cannot create PNG file:\n%1!\n" + noSpace},
      {"missing/g.png", [&] { ExportPngCommand(doc, "G", dpi, false, nullptr, {}); },
       "Cannot create PNG file:\n%1!\n" + noFolder},
  };
  for (const auto& c : cases) {
    const QString path = PathOf(c.name);
    told.clear();
    WhenShown<QFileDialog>([&](QFileDialog& dialog) { platformtest::chooseFile(dialog, path); });
    {
      // The optional lives in this inner block so that the limit covers the command alone and is
      // gone before the checks and the next case.
      std::optional<platformtest::FileSizeLimit> full;
      if (QString(c.name).startsWith("full")) full.emplace(0);
      c.command();
    }
    EXPECT_EQ(told, QStringList{c.told.arg(path)}) << c.name;
    // A failed write must not leave a partial file under the chosen name.
    EXPECT_FALSE(std::filesystem::exists(path.toStdString())) << c.name;
  }
  EXPECT_TRUE(graph::StubShell().log.empty());
}

TEST_F(ExportCommands, CopyPutsThePictureAndTheMetafileOnTheClipboard) {
  CopyGraphCommand(doc, nullptr);
  // The clipboard owns this data, so the pointer is used only before the next copy.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasImage());
  EXPECT_TRUE(data->hasFormat(graph::kEnhancedMetafileMimeType));
  graph::GraphDoc empty{graph::StubShell()};
  empty.page = doc.page;
  CopyGraphCommand(empty, nullptr);
  // A single text in told also shows that the first copy, of a graph with content, raised no
  // message.
  EXPECT_EQ(told, QStringList{graph::kEmptyGraphMessage});
}

TEST_F(ExportCommands, DescribeShowsTheFirstDiagramWithoutItsProject) {
  QString shown;
  WhenShown<GraphDescriptionDialog>([&](GraphDescriptionDialog& dialog) {
    shown = dialog.Text()->toPlainText();
    // Called through QDialog, where accept() is public; the call is virtual, so an override still
    // runs. The text is read first because the dialog is closing after this.
    static_cast<QDialog&>(dialog).accept();
  });
  DescribeContentsCommand(doc, true, true, nullptr);
  EXPECT_TRUE(shown.startsWith("Diagram Interpretation\nExplanation of this diagram is limited"));
}

}  // namespace
}  // namespace gradplot
