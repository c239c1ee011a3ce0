#include "Unit2.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/guard.h"
#include "app/keypress.h"
#include "app/namedlist.h"
#include "app/navigation.h"
#include "report/arith.h"
#include "report/figures.h"
#include "report/numbers.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollArea>
#include <QSlider>

using app::Figure;
using app::Label;

namespace {

// What the track bar last reported, as shown beside it.
QString countText;

// The design's names. Slot i: list ComboBox(i), "Добавить" Button(i + 1),
// captions from Label(5i − 4) and fields from Edit(5i − 4). Class count n:
// "Назад" and "Далее" Button1 and Button16 for one class, else Button(2n + 13)
// and Button(2n + 14). Class k's name: Label(72 + k).
QString named(const char* kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}
int firstOfSlot(int i) { return 5 * i - 4; }
int backButton(int n) { return n == 1 ? 1 : 2 * n + 13; }
int nextButton(int n) { return n == 1 ? 16 : 2 * n + 14; }
int classNameLabel(int k) { return 72 + k; }

// A slot's five fields, in the order of its captions.
enum Field { Pupils, Graded5, Graded4, Graded3, Failing };

const QStringList& classNameList()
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

QFont entryFont() { return app::designFont(16, true); }

// What a screen reader announces. Every slot repeats the same five captions,
// so a field's name leads with its slot; the words are the captions', spelled
// right. A button's name begins with its caption, so that what a sighted
// helper reads out and what the reader says agree. A count is written
// "классов: 3", which needs no agreement of noun and number and reads right
// from 1 to 14.
QString slotName(int i) { return QStringLiteral("Класс %1").arg(i); }

const std::array<QString, 5>& fieldNames()
{
    static const std::array<QString, 5> names {
        QStringLiteral("количество человек в классе"), QStringLiteral("учащихся на 5"),
        QStringLiteral("учащихся на 4"), QStringLiteral("учащихся на 3"),
        QStringLiteral("неуспевающих")};
    return names;
}

QString classCount(int n) { return QStringLiteral(" (классов: %1)").arg(n); }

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

// An editable list of the fourteen classes that completes what is typed.
QComboBox* addClassList(QWidget* area, int i, const QRect& geometry)
{
    auto* list = new app::NamedList(area);
    list->setName(slotName(i), QStringLiteral("класс не выбран"));
    list->setObjectName(named("ComboBox", i));
    list->setFont(entryFont());
    list->setGeometry(geometry);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(8);
    list->addItems(classNameList());
    list->setCurrentIndex(-1);
    list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    list->setFocusPolicy(Qt::StrongFocus);
    list->hide();
    return list;
}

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

constexpr Handler kRevealHandlers[app::kSlotCount] = {
    &TForm2::Button2Click,  &TForm2::Button3Click,  &TForm2::Button4Click,  &TForm2::Button5Click,
    &TForm2::Button6Click,  &TForm2::Button7Click,  &TForm2::Button8Click,  &TForm2::Button9Click,
    &TForm2::Button10Click, &TForm2::Button11Click, &TForm2::Button12Click, &TForm2::Button13Click,
    &TForm2::Button14Click, &TForm2::Button15Click};

constexpr KeyHandler kKeyHandlers[5] = {&TForm2::Edit1KeyPress, &TForm2::Edit2KeyPress,
                                        &TForm2::Edit3KeyPress, &TForm2::Edit4KeyPress,
                                        &TForm2::Edit5KeyPress};

constexpr Handler kNextHandlers[app::kSlotCount] = {
    &TForm2::Button16Click, &TForm2::Button18Click, &TForm2::Button20Click, &TForm2::Button22Click,
    &TForm2::Button24Click, &TForm2::Button26Click, &TForm2::Button28Click, &TForm2::Button30Click,
    &TForm2::Button32Click, &TForm2::Button34Click, &TForm2::Button36Click, &TForm2::Button38Click,
    &TForm2::Button40Click, &TForm2::Button42Click};

void onClick(TForm2* form, QPushButton* button, Handler handler)
{
    app::connectGuarded(button, &QPushButton::clicked, form,
                        [form, handler] { (form->*handler)(); });
}

// The overall block adds up what the results window now shows, each figure
// parsed again: slot 1's first, each added to the running sum as it is read.
void writeOverall(app::ResultsWindow& results, int classes)
{
    const auto sum = [&results, classes](Figure figure) {
        report::Extended total = 0;
        for (int slot = 1; slot <= classes; ++slot) {
            const report::Extended value =
                report::parseNumber(results.figure(slot, figure).toStdString());
            total = slot == 1 ? value : report::add(total, value);
        }
        return total;
    };
    const auto write = [&results](Figure figure, const std::string& text) {
        results.writeOverall(figure, QString::fromStdString(text));
    };
    write(Figure::Count, report::formatNumber(sum(Figure::Count)));
    write(Figure::Graded4And5, report::formatNumber(sum(Figure::Graded4And5)));
    write(Figure::Graded3, report::formatNumber(sum(Figure::Graded3)));
    write(Figure::Failing, report::formatNumber(sum(Figure::Failing)));
    write(Figure::Success, report::meanRate(sum(Figure::Success), classes));
    write(Figure::Quality, report::meanRate(sum(Figure::Quality), classes));
}

}  // namespace

TForm2::TForm2()
    : FormBase({QStringLiteral("Form2"),
                QStringLiteral("Заполнение информации о классах"),
                QRect(167, 118, 835, 557),
                {QStringLiteral("Инструкция"), QStringLiteral("О программе"),
                 QStringLiteral("В начало")},
                // Closing it ends the program: the welcome window is hidden
                // while this one is up, so no window would be left to go on.
                app::OnClose::EndProgram})
{
    buildHeader();
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        buildSlot(slot);
    for (int n = 1; n <= app::kSlotCount; ++n)
        buildNavigationPair(n);
    buildClassNames();
    buildTabOrder();
    bindHandlers();
}

void TForm2::buildHeader()
{
    const QFont prompt = app::designFont(19);
    firstPrompt_ =
        new Label(client(), QStringLiteral("Label71"), {48, 8}, prompt,
                  QStringLiteral("Выберите количество классов которые вы обучаете"), 473);
    secondPrompt_ =
        new Label(client(), QStringLiteral("Label87"), {48, 8}, prompt,
                  QStringLiteral("Заполните все появившиеся поля информацией о классах"));
    secondPrompt_->hide();
    buildTrackBar();
    countDisplay_ = new Label(client(), QStringLiteral("Label86"), {760, 8}, entryFont());
    countDisplay_->setAccessibleDescription(QStringLiteral("Выбранное количество классов"));
    countAdd_ = app::addButton(client(), QStringLiteral("Button43"), {664, 48, 91, 25},
                               QStringLiteral("Добавить"), entryFont());
    countAdd_->setAccessibleName(QStringLiteral("Добавить классы"));
    countAdd_->setAccessibleDescription(
        QStringLiteral("Показывает списки классов по выбранному количеству"));
}

void TForm2::buildTrackBar()
{
    trackBar_ = new QSlider(Qt::Horizontal, client());
    trackBar_->setObjectName(QStringLiteral("TrackBar1"));
    trackBar_->setGeometry(600, 0, 150, 33);
    trackBar_->setRange(1, 14);
    trackBar_->setValue(1);
    trackBar_->setSingleStep(1);
    trackBar_->setPageStep(2);
    trackBar_->setTickPosition(QSlider::TicksBelow);
    trackBar_->setTickInterval(1);
    // Its value, the position, is read out after the name.
    trackBar_->setAccessibleName(QStringLiteral("Количество классов"));
    trackBar_->setAccessibleDescription(QStringLiteral("От 1 до 14, затем кнопка «Добавить»"));
    auto* thumb = new TrackBarStyle;
    thumb->setParent(this);
    trackBar_->setStyle(thumb);
}

void TForm2::buildSlot(int i)
{
    const SlotDesign design = slotDesign(i);
    ClassSlot& slot = classSlots_[i - 1];
    slot.list = addClassList(client(), i, design.list);
    new WheelScrollsWindow(slot.list, scrollArea()->viewport());
    slot.add = app::addButton(client(), named("Button", i + 1), design.button,
                              QStringLiteral("Добавить"), entryFont(), false);
    slot.add->setAccessibleName(QStringLiteral("Добавить класс %1").arg(i));
    slot.add->setAccessibleDescription(QStringLiteral("Показывает поля класса %1").arg(i));
    for (int j = 0; j < 5; ++j) {
        const Caption& caption = design.captions[j];
        slot.captions[j] = new Label(client(), named("Label", firstOfSlot(i) + j), caption.at,
                                     entryFont(), caption.text, caption.width);
        slot.captions[j]->hide();
        // Captions lie beneath the lists and fields they touch.
        slot.captions[j]->lower();
        slot.fields[j] = app::addEdit(client(), named("Edit", firstOfSlot(i) + j), design.fields[j],
                                      entryFont(), false);
        slot.fields[j]->setAccessibleName(slotName(i) + QStringLiteral(": ") + fieldNames()[j]);
    }
}

void TForm2::buildNavigationPair(int n)
{
    NavigationPair& pair = pairs_[n - 1];
    pair.back = app::addButton(client(), named("Button", backButton(n)), backGeometry(n),
                               QStringLiteral("Назад"), entryFont(), false);
    pair.next = app::addButton(client(), named("Button", nextButton(n)), nextGeometry(n),
                               QStringLiteral("Далее"), entryFont(), false);
    // Only one pair shows at a time, but each is a control of its own: the
    // count tells them apart, and tells the user how many slots are shown.
    pair.back->setAccessibleName(QStringLiteral("Назад к началу") + classCount(n));
    pair.back->setAccessibleDescription(
        QStringLiteral("Возврат к окну ввода предмета и фамилии учителя"));
    pair.next->setAccessibleName(QStringLiteral("Далее к отчету") + classCount(n));
    pair.next->setAccessibleDescription(QStringLiteral("Составляет отчет по введенным данным"));
}

void TForm2::buildClassNames()
{
    const QFont windowFont = app::designFont(11);
    for (int k = 0; k < kClassNames; ++k) {
        classNames_[k] = new Label(client(), named("Label", classNameLabel(k)), {824, 969 + 16 * k},
                                   windowFont, classNameList()[k]);
        classNames_[k]->hide();
    }
}

void TForm2::buildTabOrder()
{
    // Slot by slot (slot 1's list, then the "Назад" of one class), then the
    // navigation buttons in number order, then the header.
    QList<QWidget*> order {classSlots_[0].list, pairs_[0].back};
    for (std::size_t i = 0; i < classSlots_.size(); ++i) {
        const ClassSlot& slot = classSlots_[i];
        if (i > 0)
            order << slot.list;
        order << slot.add;
        for (QLineEdit* field : slot.fields)
            order << field;
    }
    order << pairs_[0].next;
    for (std::size_t n = 1; n < pairs_.size(); ++n)
        order << pairs_[n].back << pairs_[n].next;
    order << trackBar_ << countAdd_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    trackBar_->setFocus();
}

void TForm2::bindHandlers()
{
    // Every user action reports, also one that leaves the position as it was.
    app::connectGuarded(trackBar_, &QSlider::actionTriggered, this, [this] { TrackBar1Change(); });
    app::connectGuarded(trackBar_, &QSlider::sliderReleased, this, [this] { TrackBar1Change(); });
    onClick(this, countAdd_, &TForm2::Button43Click);
    for (int i = 0; i < app::kSlotCount; ++i) {
        onClick(this, classSlots_[i].add, kRevealHandlers[i]);
        onClick(this, pairs_[i].back, &TForm2::Button1Click);
        onClick(this, pairs_[i].next, kNextHandlers[i]);
    }
    // A key filter, not a QValidator: the handler sees each typed character,
    // as the design's KeyPress does, and may drop it; a validator would judge
    // the resulting text instead.
    for (int j = 0; j < 5; ++j) {
        const KeyHandler handler = kKeyHandlers[j];
        app::onKeyPress(classSlots_[0].fields[j],
                        [this, handler](char16_t& key) { (this->*handler)(key); });
    }
    onMenuItem(QStringLiteral("N1"), [this] { N1Click(); });
    onMenuItem(QStringLiteral("N2"), [this] { N2Click(); });
    onMenuItem(QStringLiteral("N3"), [this] { N3Click(); });
}

int TForm2::itemIndex(int slot) const
{
    // The text shown decides: Qt keeps its current index while the user types
    // over it, and the completion may leave the typed letters' case.
    const QComboBox* list = slotAt(slot).list;
    return list->findText(list->currentText(), Qt::MatchFixedString);
}

void TForm2::TrackBar1Change()
{
    countText = QString::number(trackBar_->sliderPosition());
    countDisplay_->setCaption(countText);
}

void TForm2::Button43Click()
{
    const int classes = trackBar_->value();
    for (int i = 1; i <= app::kSlotCount; ++i) {
        const ClassSlot& slot = slotAt(i);
        slot.list->setVisible(i <= classes);
        slot.add->setVisible(i <= classes);
        const NavigationPair& pair = pairs_[i - 1];
        pair.back->setVisible(i == classes);
        pair.next->setVisible(i == classes);
    }
    secondPrompt_->show();
    firstPrompt_->hide();
}

void TForm2::revealSlot(int i)
{
    const int k = itemIndex(i);
    if (k < 0 || k >= kClassNames)
        return;
    const ClassSlot& slot = slotAt(i);
    for (int j = 0; j < 5; ++j) {
        slot.captions[j]->show();
        slot.fields[j]->show();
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
    app::ResultsWindow& results = *Form3;
    // Windows first: whatever fails below, the results window is on screen.
    app::showWindow(Form3);
    app::hideWindow(Form2);
    results.showBlocks(classes);
    for (int slot = 1; slot <= classes; ++slot)
        writeClass(results, slot);
    for (int slot = 1; slot <= classes; ++slot)
        writeGraded3(results, slot);
    if (classes >= 2)
        writeOverall(results, classes);
}

// Five writes, each as soon as its text is known, then the class name when
// the list names a class; a slot whose list names none keeps its old name.
void TForm2::writeClass(app::ResultsWindow& results, int slot) const
{
    const ClassSlot& entry = slotAt(slot);
    const auto field = [&entry](Field f) -> report::TextSource {
        const QLineEdit* edit = entry.fields[f];
        return [edit] { return edit->text().toStdString(); };
    };
    const auto figure = [&results, slot](Figure f) -> report::TextSink {
        return [&results, slot, f](const std::string& text) {
            results.writeFigure(slot, f, QString::fromStdString(text));
        };
    };
    report::classFigures({field(Pupils), field(Graded5), field(Graded4), field(Failing)},
                         {figure(Figure::Count), figure(Figure::Success), figure(Figure::Failing),
                          figure(Figure::Quality), figure(Figure::Graded4And5)});
    const int k = itemIndex(slot);
    if (k >= 0 && k < kClassNames)
        results.writeClassName(slot, classNames_[k]->caption());
}

// Copied as typed: nothing parses it before the overall block.
void TForm2::writeGraded3(app::ResultsWindow& results, int slot) const
{
    results.writeFigure(slot, Figure::Graded3, slotAt(slot).fields[Graded3]->text());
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
