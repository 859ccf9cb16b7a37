#include "app/help/help_window.h"

#include <QShortcut>
#include <QTextBrowser>

namespace {

constexpr char kWindowName[] = "userGuide";
constexpr QSize kInitialSize(880, 640);
constexpr int kPageMargin = 20;

QTextBrowser* CreateGuide(QWidget& frame) {
    auto* guide = new QTextBrowser(&frame);
    guide->setObjectName(kWindowName);
    guide->setWindowFlag(Qt::Window);
    guide->setWindowTitle("Velmaris Help");
    guide->setOpenExternalLinks(true);
    guide->setSource(QUrl("qrc:/docs/user-guide.md"), QTextDocument::MarkdownResource);
    guide->document()->setDocumentMargin(kPageMargin);
    guide->resize(kInitialSize);
    new QShortcut(QKeySequence::Cancel, guide, [guide] { guide->close(); });
    return guide;
}

}  // namespace

void ShowUserGuide(QWidget& frame) {
    auto* guide = frame.findChild<QTextBrowser*>(kWindowName, Qt::FindDirectChildrenOnly);
    if (!guide) guide = CreateGuide(frame);
    guide->setWindowState(guide->windowState() & ~Qt::WindowMinimized);
    guide->show();
    guide->raise();
    guide->activateWindow();
}
