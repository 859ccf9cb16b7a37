/*
 * Builds the panel from buttons that take their text, icon and state from the actions in the
 * view's command table, which should therefore be filled before the panel is made. Pages are made
 * on first use, remembered in pages_ and owned by the stacked widget. Asking for a page does not
 * bring it to the front; ShowPage does.
 */
#include "app/control_panel.h"

#include <QGridLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>

#include "app/command_ids.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"

namespace {

constexpr int kButtonsInRow = 4;
constexpr int kButtonIconSide = 24;
constexpr int kGap = 2;
// Wide enough for every page, so that the 3D view keeps its size when the page changes.
constexpr int kWidthInCharacters = 35;

// With a dark palette, a checked button looks much like the others.
class PanelButton : public QToolButton {
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        if (!isChecked()) return;
        constexpr qreal kLineWidth = 2;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().highlight(), kLineWidth));
        // A pen paints half its width on either side of the line, so the rectangle shrinks by 1 on
        // each side to keep the outline within the button: 30 by 30 becomes 28 by 28.
        painter.drawRoundedRect(QRectF(rect()) - (QMarginsF() + kLineWidth / 2), kLineWidth, kLineWidth);
    }
};

}  // namespace

ControlPanel::ControlPanel(CVelmarisView& view)
    : QDockWidget("Control Panel"), view_(view), pageArea_(new QStackedWidget) {
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    pageArea_->setFrameShape(QFrame::StyledPanel);
    pageArea_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(kWidthInCharacters, u'x')));
    // With the width ignored, a page's own size hint cannot widen the panel; the minimum set above
    // still holds.
    pageArea_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A stacked widget shows the first widget it is given. Without this blank one, a page made
    // through GetPage could appear without ShowPage.
    pageArea_->addWidget(new QWidget);

    QLayout* tools = CreateButtons({ID_BRUSH_TOOL, ID_FILL_TOOL, ID_LINE_TOOL, ID_TEXTURE_PAINT_TOOL, ID_TEXT_TOOL,
                                    ID_SAMPLER_TOOL, ID_ERASER_TOOL, ID_SELECTION_TOOL});
    QLayout* windows = CreateButtons({ID_BOOKMARKS_WINDOW, ID_LAYERS_WINDOW, ID_LIGHTS_WINDOW, ID_OBJECTS_WINDOW,
                                      ID_INFO_WINDOW, ID_COLOUR_PICKER, ID_3D_OUT, ID_WARNING_WINDOW});
    auto* contents = new QWidget;
    contents->setLayout(Column({tools, {pageArea_, 1}, windows}));
    contents->layout()->setContentsMargins(kGap, kGap, kGap, kGap);
    contents->layout()->setSpacing(kGap);
    setWidget(contents);
}

QLayout* ControlPanel::CreateButtons(std::initializer_list<int> commands) const {
    auto* grid = new QGridLayout;
    int place = 0;
    for (const int command : commands) {
        auto* button = new PanelButton;
        button->setDefaultAction(view_.Commands().Action(command));
        button->setIconSize({kButtonIconSide, kButtonIconSide});
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Tab can reach the button, but a click does not take the keyboard focus from where it
        // was.
        button->setFocusPolicy(Qt::TabFocus);
        // Fills the grid row by row: place 5 goes to row 1, column 1, and eight commands make two
        // rows of four.
        grid->addWidget(button, place / kButtonsInRow, place % kButtonsInRow);
        ++place;
    }
    return grid;
}

Page& ControlPanel::PageFor(PageId id) {
    // An id not seen before gets a null pointer here, which the test below relies on.
    Page*& page = pages_[id];
    if (!page) {
        page = CreatePage(id, view_);
        pageArea_->addWidget(page);
    }
    return *page;
}

void ControlPanel::ShowPage(PageId id) {
    Page& page = PageFor(id);
    pageArea_->setCurrentWidget(&page);
    // Runs even if the page was already in front, so choosing it again brings it up to date.
    page.Refill();
}

bool ControlPanel::IsPageShown(PageId id) const {
    const auto found = pages_.find(id);
    // Uses find so that asking about a page neither makes it nor adds an entry; a page not made
    // yet is simply not shown.
    return found != pages_.end() && found->second == pageArea_->currentWidget();
}
