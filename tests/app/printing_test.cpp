/*
 * Tests the fitting of a picture to a page and the whole way from the Print command to a PDF,
 * including a device that can't be written.
 */
#include "app/printing.h"

#include <QPrintDialog>
#include <QPrinter>

#include "app/app_test.h"
#include "platform/files.h"

using Printing = AppTest;

TEST_F(Printing, ThePictureFillsThePageOneWayAndIsCentredTheOther) {
    // The smaller ratio decides: 2400 / 400 = 6 against 3000 / 300 = 10. The height becomes 1800,
    // and half of the remaining 1200 goes above.
    EXPECT_EQ(FitToPage({400, 300}, {2400, 3000}), QRect(0, 600, 2400, 1800));
    EXPECT_EQ(FitToPage({100, 700}, {2400, 3000}), QRect(986, 0, 428, 3000));
}

TEST_F(Printing, TheViewGoesIntoAPdfAndAFailureNamesTheDevice) {
    LoadSquareScene(8, 8);
    const QString unwritable = TempPath("no folder/view.pdf");
    for (const QString& path : {TempPath("view.pdf"), unwritable}) {
        OnNextDialog([&path](QDialog& dialog) {
            dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(path);
            dialog.done(QDialog::Accepted);
        });
        RunCommand(ID_PRINT);
    }

    const QString pdf = QString::fromLatin1(ReadWholeFile(TempPath("view.pdf")).value());
    EXPECT_TRUE(pdf.contains(QString("/Width %1\n/Height %2").arg(view.width()).arg(view.height())));
    EXPECT_THAT(user.messages, testing::ElementsAre("There was an error printing to device " + unwritable));
}
