#include "app/help/help_window.h"

#include <QImage>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include "app/window_placement.h"

namespace {

constexpr char kWindowName[] = "userGuide";
constexpr QSize kInitialSize(880, 640);
constexpr int kPageMargin = 20;
constexpr int kSpaceAboveHeading = 18;
constexpr int kCellPadding = 4;
constexpr int kPictureWidth = 800;

// Markdown brings no spacing of its own.
void SpaceOut(QTextDocument& document) {
    document.setDocumentMargin(kPageMargin);
    for (QTextBlock block = document.firstBlock().next(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0) continue;
        format.setTopMargin(kSpaceAboveHeading);
        format.setBottomMargin(kCellPadding);
        QTextCursor(block).setBlockFormat(format);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setCellPadding(kCellPadding);
        table->setFormat(format);
    }
}

// Markdown cannot size a picture, and one that is wider than the window would make the page scroll sideways.
class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource) return resource;
        const qreal scale = devicePixelRatioF();
        QImage picture = QImage::fromData(resource.toByteArray())
                             .scaledToWidth(qRound(kPictureWidth * scale), Qt::SmoothTransformation);
        picture.setDevicePixelRatio(scale);
        return picture;
    }
};

QTextBrowser* CreateGuide(QWidget& frame) {
    auto* guide = new GuideBrowser(&frame);
    guide->setObjectName(kWindowName);
    guide->setWindowFlag(Qt::Window);
    guide->setWindowTitle("Velmaris Help");
    guide->setOpenExternalLinks(true);
    guide->setSource(QUrl("qrc:/docs/user-guide.md"), QTextDocument::MarkdownResource);
    SpaceOut(*guide->document());
    QRect place({}, kInitialSize);
    place.moveCenter(frame.geometry().center());
    PlaceWindow(*guide, place);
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
