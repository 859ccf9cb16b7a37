#include "app/pages/blank_page.h"

#include "app/widgets/layouts.h"

CBlankPage::CBlankPage(CVelmarisView& view) : Page(view) {
    QLabel* text = Paragraph("This space left intentionally blank");
    text->setAlignment(Qt::AlignCenter);
    SetContents(Column({text}));
}
