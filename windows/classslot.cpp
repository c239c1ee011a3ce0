#include "classslot.h"

#include "app/kit/controls.h"
#include "app/kit/namedlist.h"
#include "designnames.h"
#include "entries/entries.h"
#include "report/report.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using app::Label;
using report::Count;

namespace {

// The common slot, from its line (the top of its list) and the list's left.
constexpr QRect kList {24, 0, 145, 28};
constexpr QSize kAdd {89, 25};
constexpr int kFieldsTop = 40;
constexpr QSize kField {49, 28};

struct Caption {
    QPoint at;
    int wrap;
};

// Pupils, graded 5, graded 4, graded 3, failing (their texts are the counts'
// own, report::kCountTable); the lefts of the fields.
constexpr Caption kCaptions[] = {
    {{168, -24}, 102}, {{280, 0}, 0}, {{400, 0}, 0}, {{520, 0}, 0}, {{0, 16}, 131},
};
constexpr int kFieldLefts[] = {184, 280, 400, 520, 0};
static_assert(std::size(kCaptions) == report::kTypedCounts.size() &&
              std::size(kFieldLefts) == report::kTypedCounts.size());

// What a screen reader announces. Every slot repeats the same five captions,
// so a field's name leads with its slot; the words are the captions', spelled
// right. A button's name begins with its caption, so that what a sighted
// helper reads out and what the reader says agree.
QString slotName(int slot) { return QStringLiteral("Класс %1").arg(slot); }

// A list without the focus hands the mouse wheel to the window, so that
// scrolling past the slots never changes a chosen class (nor does the wheel
// give a list the focus).
class WheelScrollsWindow : public QObject {
public:
    WheelScrollsWindow(QComboBox* list, QWidget* viewport) : QObject(list), viewport_(viewport)
    {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(parent())->hasFocus())
            return false;
        QCoreApplication::sendEvent(viewport_, event);
        return true;
    }

private:
    QWidget* viewport_;
};

// An editable list of the classes that completes what is typed.
QComboBox* addClassList(QWidget* area, int slot, const QRect& geometry, const QFont& font)
{
    auto* list = new app::NamedList(area);
    list->setName(slotName(slot), QStringLiteral("класс не выбран"));
    list->setObjectName(design::comboBoxName(design::slotList(slot)));
    list->setFont(font);
    list->setGeometry(geometry);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(8);
    Q_ASSERT(entries::classNames().size() == design::kClassNames);
    list->addItems(entries::classNames());
    list->setCurrentIndex(-1);
    list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    list->setFocusPolicy(Qt::StrongFocus);
    list->hide();
    return list;
}

}  // namespace

ClassSlot::ClassSlot(QWidget* area, int slot, const Design& design, const QFont& font,
                     QWidget* wheelTo, CountsMark::Format format)
{
    const int y = design.line;
    list_ = addClassList(area, slot, kList.translated(0, y), font);
    new WheelScrollsWindow(list_, wheelTo);
    add_ = app::addButton(area, design::buttonName(design::slotAdd(slot)),
                          {QPoint(kList.left(), y + design.addTop), kAdd},
                          QStringLiteral("Добавить"), font, false);
    add_->setAccessibleName(QStringLiteral("Добавить класс %1").arg(slot));
    add_->setAccessibleDescription(QStringLiteral("Показывает поля класса %1").arg(slot));

    for (const Count field : report::kTypedCounts) {
        const std::size_t j = index(field);
        Caption caption = kCaptions[j];
        if (field == Count::Failing)
            caption.at.setX(design.failingLeft);
        else if (field != Count::Pupils)
            caption.wrap = design.wraps[j - 1];
        const QString text = design.captions[j]
            ? QString::fromUtf16(design.captions[j])
            : QString::fromUtf8(report::describe(field).caption);
        captions_[j] = new Label(area, design::labelName(design::slotCaption(slot, field)),
                                 caption.at + QPoint(0, y), font, text, caption.wrap);
        captions_[j]->hide();
        // Captions lie beneath the lists and fields they touch.
        captions_[j]->lower();
        const int left = field == Count::Failing ? design.failingLeft : kFieldLefts[j];
        fields_[j] = app::addEdit(area, design::editName(design::slotField(slot, field)),
                                  {QPoint(left, y + kFieldsTop), kField}, font, false);
        fields_[j]->setAccessibleName(slotName(slot) + QStringLiteral(": ") +
                                      QString::fromUtf8(report::describe(field).words));
    }
    // Counts that do not add up are marked while they are typed.
    new CountsMark(area, slot, slotName(slot), fields_, std::move(format));
}

void ClassSlot::setChoosable(bool shown) const
{
    list_->setVisible(shown);
    add_->setVisible(shown);
}

int ClassSlot::chosenClass() const
{
    // The text shown decides: Qt keeps its current index while the user types
    // over it, and the completion may leave the typed letters' case.
    return list_->findText(list_->currentText(), Qt::MatchFixedString);
}

void ClassSlot::reveal() const
{
    const int k = chosenClass();
    if (k < 0 || k >= design::kClassNames)
        return;
    showFields();
}

void ClassSlot::showFields() const
{
    for (std::size_t j = 0; j < captions_.size(); ++j) {
        captions_[j]->show();
        fields_[j]->show();
    }
}

QString ClassSlot::text(Count field) const { return fields_[index(field)]->text(); }

report::CountTexts ClassSlot::countTexts() const { return ::countTexts(fields_); }

void ClassSlot::setClass(int k) const
{
    // An editable list empties its text for no item.
    list_->setCurrentIndex(k >= 0 && k < list_->count() ? k : -1);
}

void ClassSlot::setText(Count field, const QString& text) const
{
    fields_[index(field)]->setText(text);
}

void ClassSlot::clear() const
{
    setClass(-1);
    for (QLineEdit* field : fields_)
        field->clear();
}

QList<QWidget*> ClassSlot::tabOrder() const
{
    QList<QWidget*> order {list_, add_};
    for (QLineEdit* field : fields_)
        order << field;
    return order;
}
