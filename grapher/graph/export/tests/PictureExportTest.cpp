#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "ImageExport.h"
#include "../../tests/GraphFixtures.h"
#include "draw/qt/QtTextMeasurer.h"
#include "qt/ClipboardPicture.h"
#include "qt/PictureExport.h"
#include "QtTestApp.h"
#include "services/ShellServices.h"

namespace graph {
namespace {

class PictureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    platformtest::qtApp();
    StubShell().log.clear();
    StubShell().messages.clear();
    folder = std::filesystem::temp_directory_path() / ("picture-export-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    doc.page.pageWidth = 2100;
    doc.page.pageHeight = 2970;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string PathOf(const char* name) const { return (folder / name).string(); }

  draw::QtTextMeasurer measurer;
  CGraphDoc doc;
  std::filesystem::path folder;
};

TEST_F(PictureExport, EachFormatIsWrittenThenLoggedAndReadsBackAtThatSize) {
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const draw::Size pixels{240, 180};
  struct Case {
    PixelFileFormat format;
    const char* name;
    const char* logStart;
  };
  for (const Case& c : {Case{PixelFileFormat::kPng, "g.png", "Exporting in PNG Format a GradPlot graph\r\n"},
                        Case{PixelFileFormat::kBmp24, "g24.bmp", "Exporting in Windows Bitmap Format"},
                        Case{PixelFileFormat::kBmp8, "g8.bmp", "Exporting in Windows Bitmap Format"}}) {
    StubShell().log.clear();
    ASSERT_TRUE(ExportPixelPicture(doc, "G", PathOf(c.name), c.format, 100, pixels, measurer)) << c.name;
    const QImage back(QString::fromStdString(PathOf(c.name)));
    ASSERT_FALSE(back.isNull()) << c.name;
    EXPECT_EQ(back.size(), QSize(240, 180)) << c.name;
    EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::white)) << c.name;
    ASSERT_EQ(StubShell().log.size(), 1u);
    EXPECT_TRUE(StubShell().log[0].text.starts_with(c.logStart)) << c.name;
    EXPECT_NE(StubShell().log[0].text.find("Resolution: 100 DPI    Size: 240 pixels wide * 180 pixels tall"),
              std::string::npos);
  }
  EXPECT_TRUE(StubShell().messages.empty());
}

TEST_F(PictureExport, AnEmptyGraphOrAnUnallocatablePictureIsRefusedWithItsMessage) {
  EXPECT_FALSE(ExportPixelPicture(doc, "G", PathOf("e.png"), PixelFileFormat::kPng, 100, {10, 10}, measurer));
  EXPECT_EQ(StubShell().messages.back(), kEmptyGraphMessage);
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const draw::Size huge{2000000000, 2000000000};
  EXPECT_FALSE(ExportPixelPicture(doc, "G", PathOf("h.png"), PixelFileFormat::kPng, 100, huge, measurer));
  EXPECT_EQ(StubShell().messages.back(), kPngMemoryMessage);
  EXPECT_FALSE(ExportPixelPicture(doc, "G", PathOf("h.bmp"), PixelFileFormat::kBmp8, 100, huge, measurer));
  EXPECT_EQ(StubShell().messages.back(), kBmpFailureMessage);
  EXPECT_TRUE(StubShell().log.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "h.png"));
}

TEST_F(PictureExport, TheClipboardGetsThePictureAt120DpiAndTheEnhancedMetafile) {
  EXPECT_EQ(GraphClipboardData(doc, measurer), nullptr);
  doc.AppendDiagram(testing::HandBuiltDiagram(doc, "Axis"));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  ASSERT_TRUE(geometry);
  const std::unique_ptr<QMimeData> data = GraphClipboardData(doc, measurer);
  ASSERT_TRUE(data);
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.width(), static_cast<int>(std::lround(geometry->width * 120 / 254.0)));
  EXPECT_EQ(image.height(), static_cast<int>(std::lround(geometry->height * 120 / 254.0)));
  const QByteArray emf = data->data(kEnhancedMetafileMimeType);
  ASSERT_GT(emf.size(), 88);
  EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
}

}  // namespace
}  // namespace graph
