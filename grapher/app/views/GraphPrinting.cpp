/*
 * Draws the graph's page on a printer, an image or a print preview, all through
 * DrawPageAtTrueSize. The page setup lives in the document: PreparePrinter copies it to the
 * printer before a dialog runs, and TakePageFromPrinter copies it back afterwards. PreviewGraph
 * ties these together and renders by calling PrintGraph whenever the preview asks for pages.
 */
#include "app/views/GraphPrinting.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "draw/qt/PageLayout.h"
#include "draw/qt/PainterContext.h"
#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "print/PrinterOutput.h"

namespace gradplot {

void DrawPageAtTrueSize(graph::GraphDoc& doc, QPainter& painter, const QPaintDevice& device) {
  // A printed page, also where it is first drawn into an image (a grey print).
  draw::DeviceProfile profile = draw::PainterContext::ProfileOf(device, false);
  profile.printing = true;
  draw::PainterContext dc(painter, profile, draw::DesktopTextMeasurer());
  const int dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
  // The page size is in tenths of a millimetre, so one inch is 254 units and must cover dpi
  // pixels: at 600 dpi, 254 units span 600 pixels. The positive vertical extent makes y run
  // downwards.
  dc.GetMapping().SetMode(draw::kMapLoMetric, dpiX, dpiY);
  dc.GetMapping().SetMode(draw::kMapIsotropic, dpiX, dpiY);
  dc.GetMapping().SetViewportExt({dpiX, dpiY});
  graph::DrawingToolCache cache;
  doc.Draw(dc, 0, 0, doc.page.printableWidth, doc.page.printableHeight, cache);
}

void EnsurePageSetup(graph::GraphDoc& doc) {
  if (doc.page.printableWidth > 0 && doc.page.printableHeight > 0) return;
  const QPrinter printer;
  doc.page = draw::PageSetupFromLayout(printer.pageLayout());
}

void PreparePrinter(graph::GraphDoc& doc, QPrinter& printer) {
  EnsurePageSetup(doc);
  printer.setPageLayout(draw::LayoutFromPageSetup(doc.page));
}

void TakePageFromPrinter(graph::GraphDoc& doc, const QPrinter& printer) {
  doc.page = draw::PageSetupFromLayout(printer.pageLayout());
}

platform::Outcome PrintGraph(graph::GraphDoc& doc, QPrinter& printer) {
  return platform::printPages(printer, [&](QPainter& painter) {
    if (printer.colorMode() == QPrinter::GrayScale) {
      const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
      QImage image(area.size(), QImage::Format_RGB32);
      // DrawPageAtTrueSize scales by the image's own dpi, so the image must carry the printer's.
      // At 600 dpi this stores 23622 dots per metre, which Qt reads back as 600.
      image.setDotsPerMeterX(static_cast<int>(printer.resolution() / 0.0254));
      image.setDotsPerMeterY(static_cast<int>(printer.resolution() / 0.0254));
      // A new QImage has undefined pixels, and the page is drawn without a background of its own.
      image.fill(Qt::white);
      {
        // The block ends this painter before the image is converted and drawn.
        QPainter imagePainter(&image);
        DrawPageAtTrueSize(doc, imagePainter, image);
      }
      painter.drawImage(0, 0, image.convertToFormat(QImage::Format_Grayscale8));
    } else {
      DrawPageAtTrueSize(doc, painter, printer);
    }
    return platform::Outcome::success();
  });
}

QAction* PreviewPrintAction(const QPrintPreviewDialog& preview) {
  // The action is recognised by its label, so the context and source text must match Qt's own for
  // the lookup to work in a translated program.
  const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : preview.findChildren<QAction*>())
    if (action->text() == print) return action;
  return nullptr;
}

int PreviewGraph(graph::GraphDoc& doc, QWidget* parent, const PrintTargetChoice& choose,
                 const std::function<void(const std::string&)>& report) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(doc, printer);
  QPrintPreviewDialog preview(&printer, parent);
  // Large enough for the whole tool bar and a readable page.
  preview.resize(parent ? parent->size() * 0.8 : QSize(800, 900));
  preview.setMinimumSize(760, 600);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&doc, &report](QPrinter* p) {
    const platform::Outcome printed = PrintGraph(doc, *p);
    if (!printed) report(platform::printFailureText(*p, printed));
  });
  // The preview's own Print would open Qt's print dialog, whose print to a file writes through
  // links unasked; ours asks where the page goes, then prints and closes as the preview does.
  if (QAction* print = PreviewPrintAction(preview)) {
    // This must come before the connect below: that connection has the preview as its context, so
    // a later disconnect would remove it as well.
    print->disconnect(&preview);
    QObject::connect(print, &QAction::triggered, &preview, [&preview, &printer, &choose] {
      if (!choose(printer, &preview)) return;
      // print() emits paintRequested, so the output goes through the handler connected above,
      // failure report included.
      if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->print();
      preview.accept();
    });
  }
  const int result = preview.exec();
  TakePageFromPrinter(doc, printer);
  return result;
}

}  // namespace gradplot
