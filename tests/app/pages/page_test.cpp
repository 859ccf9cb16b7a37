/*
 * Works the control panel's pages with synthetic mouse and key events, so that a test takes the
 * same way through Qt as a user does. A test puts a page up, acts through these gestures, and then
 * reads the list's rows or the program's globals. ReplaceScene surrounds a load with the view's
 * two signals, and RedrawsView judges a redraw by the pixels of the scene's frame buffer.
 */
#include "app/pages/page_test.h"

#include <QApplication>
#include <QMenu>
#include <QStackedWidget>

#include "library/paint_state.h"
#include "support/test_paints.h"

namespace {

QStringList RowsOf(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row, 0).data().toString();
    return rows;
}

}  // namespace

void PageTest::ReplaceScene(const std::function<void()>& load) {
    emit view.SceneClosing();
    load();
    emit view.SceneReplaced();
}

bool PageTest::RedrawsView(const std::function<void()>& change) {
    // The snapshot comes before the copy, so that the comparison starts from a current frame. A
    // redraw that gives the same pixels counts as none.
    view.Snapshot();
    const CDIB drawn = g_Scene.frameBuffer;
    change();
    return Eventually([&] { return !(g_Scene.frameBuffer == drawn); });
}

QStringList Rows(const QComboBox& list) {
    return RowsOf(*list.model());
}

QStringList Rows(const QListWidget& list) {
    return RowsOf(*list.model());
}

void Choose(QComboBox& list, const QString& text) {
    // From row 0 to row 3 this is three presses of Down. Text that isn't listed gives findText's
    // -1, so from row 0 one Up is pressed and the assertion below reports it.
    const int steps = list.findText(text) - list.currentIndex();
    for (int step = 0; step < std::abs(steps); ++step) QTest::keyClick(&list, steps < 0 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(list.currentText(), text);
}

void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers) {
    // visualItemRect is in the viewport's coordinates, so the viewport has to receive the click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

void DoubleClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers) {
    ClickRow(list, row, modifiers);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

void Type(QAbstractSpinBox& box, const QString& text) {
    box.selectAll();
    QTest::keyClicks(&box, text);
}

TEST_F(PageTest, EveryPageFitsThePanelAndExplainsItsButtons) {
    const QString longName(200, u'W');
    material.name = longName;
    g_PaintState.paints.current = AddBitmapPaint(longName, {4, 4});
    const QSize viewSize = view.size();

    for (int id = 0; id <= static_cast<int>(PageId::Out3D); ++id) {
        SCOPED_TRACE(id);
        panel.ShowPage(static_cast<PageId>(id));
        QApplication::processEvents();
        const QWidget& page = *Find<QStackedWidget>().currentWidget();
        EXPECT_EQ(view.size(), viewSize);
        // Equal only if the page is at least its minimum size hint in both directions.
        EXPECT_EQ(page.size().expandedTo(page.minimumSizeHint()), page.size());
        for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) continue;
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_EQ(button->visibleRegion(), QRegion(button->rect()));
            EXPECT_FALSE(button->toolTip().isEmpty() || button->statusTip().isEmpty());
        }
    }
}

TEST_F(PageTest, ShiftF10OpensThePagesMenuFromAnyOfItsControls) {
    RunCommand(ID_LAYERS_WINDOW);
    Find<QListWidget>().setFocus();
    // Sent to the window, so that Qt finds the receiver by focus.
    QTest::keyClick(frame.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().value(0), frame.Commands().Action(ID_COLLAPSE_ALL_LAYERS));
    menu->close();
}
