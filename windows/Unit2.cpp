#include "Unit2.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/guard.h"
#include "app/keypress.h"
#include "app/navigation.h"
#include "report/arith.h"
#include "report/figures.h"
#include "report/numbers.h"
#include "report/slots.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollArea>
#include <QSlider>

#include <array>

using app::Label;

namespace {

// What the track bar last reported, as shown beside it.
QString countText;

QString button(int number) { return QStringLiteral("Button%1").arg(number); }
QString edit(int number) { return QStringLiteral("Edit%1").arg(number); }
QString list(int number) { return QStringLiteral("ComboBox%1").arg(number); }

const QStringList& classNames()
{
    static const QStringList names {
        QStringLiteral("5а класс"),  QStringLiteral("5б класс"),  QStringLiteral("6а класс"),
        QStringLiteral("6б класс"),  QStringLiteral("7а класс"),  QStringLiteral("7б класс"),
        QStringLiteral("8а класс"),  QStringLiteral("8б класс"),  QStringLiteral("9а класс"),
        QStringLiteral("9б класс"),  QStringLiteral("10а класс"), QStringLiteral("10б класс"),
        QStringLiteral("11а класс"), QStringLiteral("11б класс"),
    };
    return names;
}

// Top of slot i's list. Slot 13 was set 16 pixels lower than the step gives.
int slotLine(int i) { return 112 + 120 * (i - 1) + (i >= 13 ? 16 : 0); }

struct Caption {
    QPoint at;
    int width;
    QString text;
};

struct SlotDesign {
    QRect list;
    QRect button;
    std::array<Caption, 5> captions;
    std::array<QRect, 5> fields;
};

SlotDesign slotDesign(int i)
{
    const int y = slotLine(i);
    SlotDesign d {
        {24, y, 145, 28},
        {24, y + 32, 89, 25},
        {{{{168, y - 24}, 102, QStringLiteral("Количество человек в классе:")},
          {{280, y}, 83, QStringLiteral("Учащихся на 5:")},
          {{400, y}, 80, QStringLiteral("учащихся на 4:")},
          {{520, y}, 88, QStringLiteral("Учащихся на 3:")},
          {{608, y + 16}, 131, QStringLiteral("Неуспевающих:")}}},
        {{{184, y + 40, 49, 28},
          {280, y + 40, 49, 28},
          {400, y + 40, 49, 28},
          {520, y + 40, 49, 28},
          {608, y + 40, 49, 28}}},
    };
    // The slots as they were drawn, where they differ from the rule.
    switch (i) {
    case 1:
        d.captions[2].text = QStringLiteral("Учащихся на 4:");
        d.captions[1].width = 88;
        d.captions[2].width = 88;
        d.captions[3].width = 83;
        break;
    case 2:
        d.captions[1].width = 88;
        d.captions[2].width = 85;
        d.captions[3].width = 83;
        break;
    case 4:
    case 11:
        d.captions[3].width = 83;
        if (i == 11)
            d.button.moveTop(y + 24);
        break;
    case 6:
        d.captions[0].text = QStringLiteral("Колчиество человек в классе:");
        break;
    case 7:
        d.captions[1].width = 88;
        break;
    case 13:
        d.captions[3].text = QStringLiteral("Учащиеся на 3:");
        d.captions[3].width = 90;
        d.captions[4].at.setX(616);
        d.fields[4].moveLeft(616);
        break;
    default:
        break;
    }
    return d;
}

// "Назад" and "Далее" of class count n stand beside slot n; for one class
// "Далее" comes first.
QRect backGeometry(int n) { return {744, n == 1 ? 144 : slotLine(n) - 8, 75, 25}; }

QRect nextGeometry(int n)
{
    switch (n) {
    case 1:
        return {744, 104, 75, 25};
    case 8:
        return {744, 986, 75, 23};
    case 12:
        return {744, 1461, 75, 28};
    default:
        return {744, slotLine(n) + 32, 75, 25};
    }
}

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

// The track bar's thumb is 20 pixels long, whatever the style's default.
class TrackBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        return metric == PM_SliderLength ? 20 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

void keepDigits(char16_t& key)
{
    if (key != 8 && (key < u'0' || key > u'9'))
        key = 0;
}

using Handler = void (TForm2::*)();
using KeyHandler = void (TForm2::*)(char16_t&);

constexpr Handler kRevealHandlers[report::kSlotCount] = {
    &TForm2::Button2Click,  &TForm2::Button3Click,  &TForm2::Button4Click,  &TForm2::Button5Click,
    &TForm2::Button6Click,  &TForm2::Button7Click,  &TForm2::Button8Click,  &TForm2::Button9Click,
    &TForm2::Button10Click, &TForm2::Button11Click, &TForm2::Button12Click, &TForm2::Button13Click,
    &TForm2::Button14Click, &TForm2::Button15Click};

constexpr KeyHandler kKeyHandlers[5] = {&TForm2::Edit1KeyPress, &TForm2::Edit2KeyPress,
                                        &TForm2::Edit3KeyPress, &TForm2::Edit4KeyPress,
                                        &TForm2::Edit5KeyPress};

constexpr Handler kNextHandlers[report::kSlotCount] = {
    &TForm2::Button16Click, &TForm2::Button18Click, &TForm2::Button20Click, &TForm2::Button22Click,
    &TForm2::Button24Click, &TForm2::Button26Click, &TForm2::Button28Click, &TForm2::Button30Click,
    &TForm2::Button32Click, &TForm2::Button34Click, &TForm2::Button36Click, &TForm2::Button38Click,
    &TForm2::Button40Click, &TForm2::Button42Click};

}  // namespace

TForm2::TForm2()
    : FormBase({QStringLiteral("Form2"),
                QStringLiteral("Заполнение информации о классах"),
                QRect(167, 118, 835, 557),
                {QStringLiteral("Инструкция"), QStringLiteral("О программе"),
                 QStringLiteral("В начало")},
                app::OnClose::EndProgram})
{
    const QFont entry = app::designFont(16, true);
    const QFont prompt = app::designFont(19);
    QWidget* area = client();

    new Label(area, QStringLiteral("Label71"), {48, 8}, prompt,
              QStringLiteral("Выберите количество классов которые вы обучаете"), 473);
    new Label(area, QStringLiteral("Label87"), {48, 8}, prompt,
              QStringLiteral("Заполните все появившиеся поля информацией о классах"));
    label(87)->hide();

    auto* trackBar = new QSlider(Qt::Horizontal, area);
    trackBar->setObjectName(QStringLiteral("TrackBar1"));
    trackBar->setGeometry(600, 0, 150, 33);
    trackBar->setRange(1, 14);
    trackBar->setValue(1);
    trackBar->setSingleStep(1);
    trackBar->setPageStep(2);
    trackBar->setTickPosition(QSlider::TicksBelow);
    trackBar->setTickInterval(1);
    auto* thumb = new TrackBarStyle;
    thumb->setParent(this);
    trackBar->setStyle(thumb);
    // Every user action reports, also one that leaves the position as it was.
    app::connectGuarded(trackBar, &QSlider::actionTriggered, this, [this] { TrackBar1Change(); });
    app::connectGuarded(trackBar, &QSlider::sliderReleased, this, [this] { TrackBar1Change(); });

    new Label(area, QStringLiteral("Label86"), {760, 8}, entry);
    auto* button43 =
        app::addButton(area, button(43), {664, 48, 91, 25}, QStringLiteral("Добавить"), entry);
    app::connectGuarded(button43, &QPushButton::clicked, this, [this] { Button43Click(); });

    for (int i = 1; i <= report::kSlotCount; ++i)
        buildSlot(i);
    for (int i = 0; i < 5; ++i) {
        const KeyHandler handler = kKeyHandlers[i];
        app::onKeyPress(control<QLineEdit>(edit(i + 1)),
                        [this, handler](char16_t& key) { (this->*handler)(key); });
    }

    for (int n = 1; n <= report::kSlotCount; ++n) {
        const report::NavigationPair pair = report::navigationPair(n);
        auto* back = app::addButton(area, button(pair.back), backGeometry(n),
                                    QStringLiteral("Назад"), entry, false);
        auto* next = app::addButton(area, button(pair.next), nextGeometry(n),
                                    QStringLiteral("Далее"), entry, false);
        app::connectGuarded(back, &QPushButton::clicked, this, [this] { Button1Click(); });
        const Handler handler = kNextHandlers[n - 1];
        app::connectGuarded(next, &QPushButton::clicked, this,
                            [this, handler] { (this->*handler)(); });
    }

    const QFont windowFont = app::designFont(11);
    for (int k = 0; k < report::kClassCount; ++k) {
        auto* name = new Label(area, QStringLiteral("Label%1").arg(report::classNameLabel(k)),
                               {824, 969 + 16 * k}, windowFont, classNames()[k]);
        name->hide();
    }

    // Tab order: slot by slot, then the navigation buttons, then the header.
    QList<QWidget*> order {control(list(1)), control(button(1))};
    for (int i = 1; i <= report::kSlotCount; ++i) {
        const report::EntrySlot slot = report::entrySlot(i);
        if (i > 1)
            order << control(list(slot.list));
        order << control(button(slot.button));
        for (int j = 0; j < 5; ++j)
            order << control(edit(slot.firstField + j));
    }
    for (int number = 16; number <= 42; ++number)
        order << control(button(number));
    order << trackBar << button43;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    trackBar->setFocus();

    onMenuItem(QStringLiteral("N1"), [this] { N1Click(); });
    onMenuItem(QStringLiteral("N2"), [this] { N2Click(); });
    onMenuItem(QStringLiteral("N3"), [this] { N3Click(); });
}

void TForm2::buildSlot(int i)
{
    const QFont entry = app::designFont(16, true);
    const SlotDesign design = slotDesign(i);
    const report::EntrySlot slot = report::entrySlot(i);
    QWidget* area = client();

    auto* classes = new QComboBox(area);
    classes->setObjectName(list(slot.list));
    classes->setFont(entry);
    classes->setGeometry(design.list);
    classes->setEditable(true);
    classes->setInsertPolicy(QComboBox::NoInsert);
    classes->setMaxVisibleItems(8);
    classes->addItems(classNames());
    classes->setCurrentIndex(-1);
    classes->completer()->setCompletionMode(QCompleter::InlineCompletion);
    classes->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    classes->setFocusPolicy(Qt::StrongFocus);
    new WheelScrollsWindow(classes, scrollArea()->viewport());
    classes->hide();

    auto* reveal = app::addButton(area, button(slot.button), design.button,
                                  QStringLiteral("Добавить"), entry, false);
    const Handler handler = kRevealHandlers[i - 1];
    app::connectGuarded(reveal, &QPushButton::clicked, this,
                        [this, handler] { (this->*handler)(); });

    for (int j = 0; j < 5; ++j) {
        const Caption& caption = design.captions[j];
        auto* text = new Label(area, QStringLiteral("Label%1").arg(slot.firstCaption + j),
                               caption.at, entry, caption.text, caption.width);
        text->hide();
        // Captions lie beneath the lists and fields they touch.
        text->lower();
        app::addEdit(area, edit(slot.firstField + j), design.fields[j], entry, false);
    }
}

int TForm2::itemIndex(int slot) const
{
    // The text shown decides: Qt keeps its current index while the user types
    // over it, and the completion may leave the typed letters' case.
    const auto* classes = control<QComboBox>(list(slot));
    return classes->findText(classes->currentText(), Qt::MatchFixedString);
}

void TForm2::TrackBar1Change()
{
    countText = QString::number(control<QSlider>(QStringLiteral("TrackBar1"))->sliderPosition());
    label(86)->setCaption(countText);
}

void TForm2::Button43Click()
{
    const int classes = control<QSlider>(QStringLiteral("TrackBar1"))->value();
    for (int i = 1; i <= report::kSlotCount; ++i) {
        const report::EntrySlot slot = report::entrySlot(i);
        control(list(slot.list))->setVisible(i <= classes);
        control(button(slot.button))->setVisible(i <= classes);
        const report::NavigationPair pair = report::navigationPair(i);
        control(button(pair.back))->setVisible(i == classes);
        control(button(pair.next))->setVisible(i == classes);
    }
    label(87)->show();
    label(71)->hide();
}

void TForm2::revealSlot(int i)
{
    const int k = itemIndex(i);
    if (k < 0 || k >= report::kClassCount)
        return;
    const report::EntrySlot slot = report::entrySlot(i);
    for (int j = 0; j < 5; ++j) {
        label(slot.firstCaption + j)->show();
        control(edit(slot.firstField + j))->show();
    }
}

void TForm2::Button2Click() { revealSlot(1); }
void TForm2::Button3Click() { revealSlot(2); }
void TForm2::Button4Click() { revealSlot(3); }
void TForm2::Button5Click() { revealSlot(4); }
void TForm2::Button6Click() { revealSlot(5); }
void TForm2::Button7Click() { revealSlot(6); }
void TForm2::Button8Click() { revealSlot(7); }
void TForm2::Button9Click() { revealSlot(8); }
void TForm2::Button10Click() { revealSlot(9); }
void TForm2::Button11Click() { revealSlot(10); }
void TForm2::Button12Click() { revealSlot(11); }
void TForm2::Button13Click() { revealSlot(12); }
void TForm2::Button14Click() { revealSlot(13); }
void TForm2::Button15Click() { revealSlot(14); }

void TForm2::Edit1KeyPress(char16_t& key) { keepDigits(key); }
void TForm2::Edit2KeyPress(char16_t& key) { keepDigits(key); }
void TForm2::Edit3KeyPress(char16_t& key) { keepDigits(key); }
void TForm2::Edit4KeyPress(char16_t& key) { keepDigits(key); }
void TForm2::Edit5KeyPress(char16_t& key) { keepDigits(key); }

void TForm2::Button1Click()
{
    app::showWindow(Form1);
    app::hideWindow(Form2);
}

void TForm2::N1Click() { app::showWindow(Form4); }

void TForm2::N2Click() { app::showWindow(Form5); }

void TForm2::N3Click()
{
    app::showWindow(Form1);
    app::hideWindow(Form2);
}

void TForm2::showReport(int classes)
{
    // Windows first: whatever fails below, the results window is on screen.
    app::showWindow(Form3);
    app::hideWindow(Form2);

    // A report shows exactly the blocks it computes, so nothing of a larger
    // earlier report is left beside it.
    for (int i = 1; i <= report::kSlotCount; ++i)
        for (const int number : report::labelsOf(report::resultSlot(i)))
            Form3->label(number)->setVisible(i <= classes);
    for (const int number : report::labelsOf(report::kOverall))
        Form3->label(number)->setVisible(classes >= 2);

    for (int i = 1; i <= classes; ++i) {
        const int field = report::entrySlot(i).firstField;
        const report::ResultSlot out = report::resultSlot(i);
        report::classFigures(
            {fieldText(field), fieldText(field + 1), fieldText(field + 2), fieldText(field + 4)},
            {labelSink(out.count), labelSink(out.success), labelSink(out.failing),
             labelSink(out.quality), labelSink(out.graded4And5)});
        const int k = itemIndex(i);
        if (k >= 0 && k < report::kClassCount)
            Form3->label(out.name)->setCaption(label(report::classNameLabel(k))->caption());
    }
    for (int i = 1; i <= classes; ++i)
        Form3->label(report::resultSlot(i).graded3)
            ->setCaption(control<QLineEdit>(edit(report::entrySlot(i).firstField + 3))->text());

    if (classes < 2)
        return;
    // The overall block adds up what the results window now shows.
    const auto sum = [classes](int report::ResultSlot::*figure) {
        report::Extended total = 0;
        for (int i = 1; i <= classes; ++i) {
            const report::Extended value = report::parseNumber(
                Form3->label(report::resultSlot(i).*figure)->caption().toStdString());
            total = i == 1 ? value : report::add(total, value);
        }
        return total;
    };
    const auto write = [](int number, const std::string& text) {
        Form3->label(number)->setCaption(QString::fromStdString(text));
    };
    const report::OverallBlock& all = report::kOverall;
    write(all.count, report::formatNumber(sum(&report::ResultSlot::count)));
    write(all.graded4And5, report::formatNumber(sum(&report::ResultSlot::graded4And5)));
    write(all.graded3, report::formatNumber(sum(&report::ResultSlot::graded3)));
    write(all.failing, report::formatNumber(sum(&report::ResultSlot::failing)));
    write(all.success, report::meanRate(sum(&report::ResultSlot::success), classes));
    write(all.quality, report::meanRate(sum(&report::ResultSlot::quality), classes));
}

report::TextSource TForm2::fieldText(int number) const
{
    const auto* field = control<QLineEdit>(edit(number));
    return [field] { return field->text().toStdString(); };
}

report::TextSink TForm2::labelSink(int number)
{
    app::Label* target = Form3->label(number);
    return [target](const std::string& text) { target->setCaption(QString::fromStdString(text)); };
}

void TForm2::Button16Click() { showReport(1); }
void TForm2::Button18Click() { showReport(2); }
void TForm2::Button20Click() { showReport(3); }
void TForm2::Button22Click() { showReport(4); }
void TForm2::Button24Click() { showReport(5); }
void TForm2::Button26Click() { showReport(6); }
void TForm2::Button28Click() { showReport(7); }
void TForm2::Button30Click() { showReport(8); }
void TForm2::Button32Click() { showReport(9); }
void TForm2::Button34Click() { showReport(10); }
void TForm2::Button36Click() { showReport(11); }
void TForm2::Button38Click() { showReport(12); }
void TForm2::Button40Click() { showReport(13); }
void TForm2::Button42Click() { showReport(14); }
