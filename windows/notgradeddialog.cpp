/*
 * Builds a small dialog with one text field for each entry of report::kUntypedCounts and hands
 * back what was typed. The constructor fills fields_ in the order of that array, and text() looks
 * a count up in the same array to find its field, so the two must go on sharing one order. The
 * buttons only close the dialog with a result; the texts stay in the fields for text() to read.
 */
#include "notgradeddialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// What a count's pupils are, said beside its field.
QString meaning(const report::CountDescription& d)
{
    return d.within
        ? QStringLiteral("входят в число ") + QString::fromUtf8(describe(*d.within).words)
        : QStringLiteral("не входят в число учащихся класса");
}

}  // namespace

NotGradedDialog::NotGradedDialog(QWidget* parent, const QString& title,
                                 const report::PerCount<QString>& texts)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NotGradedDialog"));
    setWindowTitle(title + QStringLiteral(": ") + QString::fromUtf16(kNotGradedWords));
    // Wide enough for a title bar to show the whole title, in a bold face
    // and beside its buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 160);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < report::kUntypedCounts.size(); ++i) {
        const report::CountDescription& d = report::describe(report::kUntypedCounts[i]);
        const QString heading = QString::fromUtf8(d.fileHeading);
        auto* field = new QLineEdit(texts[report::kUntypedCounts[i]], this);
        field->setObjectName(QStringLiteral("NotGradedField%1").arg(i + 1));
        field->setAccessibleName(heading);
        field->setAccessibleDescription(meaning(d));
        field->setToolTip(meaning(d));
        // With the old text selected, the first character typed replaces it.
        field->selectAll();
        auto* caption = new QLabel(heading + u':', this);
        caption->setTextFormat(Qt::PlainText);
        // addRow sets a buddy only for a label it makes from a string itself, so this ready-made
        // one is tied by hand.
        caption->setBuddy(field);
        form->addRow(caption, field);
        fields_[i] = field;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    fields_.front()->setFocus();
}

QString NotGradedDialog::text(report::Count count) const
{
    // The second untyped count, for example, is found at distance 1 and read from fields_[1]. A
    // count outside the array gives an empty string, just as a blank field does.
    const auto at = std::find(report::kUntypedCounts.begin(), report::kUntypedCounts.end(), count);
    return at == report::kUntypedCounts.end()
        ? QString()
        : fields_[std::distance(report::kUntypedCounts.begin(), at)]->text();
}
