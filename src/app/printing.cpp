/*
 * Prints one picture on one page. PrintPicture asks for the printer, PrintPage draws and reports
 * success, and FitToPage works out where the picture goes.
 */
#include "app/printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/dialogs/dialog.h"
#include "platform/prompts.h"

namespace {

bool PrintPage(QPrinter& printer, const QImage& picture) {
    QPainter painter;
    if (picture.isNull() || !painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(FitToPage(picture.size(), painter.viewport().size()), picture);
    // Ending the painter completes the print job, so the printer's state is looked at only
    // afterwards.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace

QRect FitToPage(QSize picture, QSize page) {
    // A picture of 200 by 100 on a page of 1000 by 1000 becomes 1000 by 500, placed at (0, 250).
    const QSize size = picture.scaled(page, Qt::KeepAspectRatio);
    return {QPoint((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size};
}

void PrintPicture(const QImage& picture) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Bitmap");
    QPrintDialog dialog(&printer, DialogParent());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (RunModal(dialog) != QDialog::Accepted) return;

    const WaitCursor wait;
    if (PrintPage(printer, picture)) return;
    // The file name is empty unless the output goes to a file.
    const QString device = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    TellUser("There was an error printing to device " + device);
}
