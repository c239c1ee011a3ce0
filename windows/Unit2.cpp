#include "Unit2.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/guard.h"
#include "app/navigation.h"
#include "report/slots.h"

#include <QAction>
#include <QSlider>

namespace {

QString button(int number) { return QStringLiteral("Button%1").arg(number); }

// Top of the "Назад" and "Далее" of class count n, with the two that depart
// from the rule.
QRect backGeometry(int n)
{
    const int y = n <= 12 ? 112 + 120 * (n - 1) : 1568 + 120 * (n - 13);
    return {744, n == 1 ? 144 : y - 8, 75, 25};
}

QRect nextGeometry(int n)
{
    const int y = n <= 12 ? 112 + 120 * (n - 1) : 1568 + 120 * (n - 13);
    if (n == 1)
        return {744, 104, 75, 25};
    if (n == 8)
        return {744, 986, 75, 23};
    if (n == 12)
        return {744, 1461, 75, 28};
    return {744, y + 32, 75, 25};
}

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
    QWidget* area = client();

    auto* trackBar = new QSlider(Qt::Horizontal, area);
    trackBar->setObjectName(QStringLiteral("TrackBar1"));
    trackBar->setGeometry(600, 0, 150, 33);
    trackBar->setRange(1, 14);
    trackBar->setValue(1);
    auto* button43 =
        app::addButton(area, button(43), {664, 48, 91, 25}, QStringLiteral("Добавить"), entry);
    app::connectGuarded(button43, &QPushButton::clicked, this, [this] { Button43Click(); });

    using Handler = void (TForm2::*)();
    static constexpr Handler nextHandlers[report::kSlotCount] = {
        &TForm2::Button16Click, &TForm2::Button18Click, &TForm2::Button20Click,
        &TForm2::Button22Click, &TForm2::Button24Click, &TForm2::Button26Click,
        &TForm2::Button28Click, &TForm2::Button30Click, &TForm2::Button32Click,
        &TForm2::Button34Click, &TForm2::Button36Click, &TForm2::Button38Click,
        &TForm2::Button40Click, &TForm2::Button42Click};
    for (int n = 1; n <= report::kSlotCount; ++n) {
        const report::NavigationPair pair = report::navigationPair(n);
        auto* back = app::addButton(area, button(pair.back), backGeometry(n),
                                    QStringLiteral("Назад"), entry, false);
        auto* next = app::addButton(area, button(pair.next), nextGeometry(n),
                                    QStringLiteral("Далее"), entry, false);
        app::connectGuarded(back, &QPushButton::clicked, this, [this] { Button1Click(); });
        const Handler handler = nextHandlers[n - 1];
        app::connectGuarded(next, &QPushButton::clicked, this,
                            [this, handler] { (this->*handler)(); });
    }

    app::connectGuarded(menuItem(QStringLiteral("N1")), &QAction::triggered, this,
                        [this] { N1Click(); });
    app::connectGuarded(menuItem(QStringLiteral("N2")), &QAction::triggered, this,
                        [this] { N2Click(); });
    app::connectGuarded(menuItem(QStringLiteral("N3")), &QAction::triggered, this,
                        [this] { N3Click(); });
}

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

void TForm2::Button43Click()
{
    const int classes = control<QSlider>(QStringLiteral("TrackBar1"))->value();
    for (int n = 1; n <= report::kSlotCount; ++n) {
        const report::NavigationPair pair = report::navigationPair(n);
        control(button(pair.back))->setVisible(n == classes);
        control(button(pair.next))->setVisible(n == classes);
    }
}

void TForm2::showReport(int /*classes*/)
{
    app::showWindow(Form3);
    app::hideWindow(Form2);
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
