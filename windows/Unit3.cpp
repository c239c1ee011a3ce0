#include "Unit3.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/guard.h"
#include "app/navigation.h"

#include <QAction>

using app::Label;

TForm3::TForm3()
    : FormBase({QStringLiteral("Form3"),
                QStringLiteral("Результат работы"),
                QRect(99, 112, 928, 614),
                {QStringLiteral("Инструкция"), QStringLiteral("О программе"),
                 QStringLiteral("В начало")},
                app::OnClose::EndProgram})
{
    const QFont heading = app::designFont(19, true);
    QWidget* area = client();
    new Label(area, QStringLiteral("Label155"), {152, 8}, heading,
              QStringLiteral("Отчет по предмету:"));
    new Label(area, QStringLiteral("Label156"), {360, 8}, heading);
    new Label(area, QStringLiteral("Label157"), {520, 8}, heading, QStringLiteral("Учитель:"));
    new Label(area, QStringLiteral("Label158"), {616, 8}, heading);

    app::connectGuarded(menuItem(QStringLiteral("N1")), &QAction::triggered, this,
                        [this] { N1Click(); });
    app::connectGuarded(menuItem(QStringLiteral("N2")), &QAction::triggered, this,
                        [this] { N2Click(); });
    app::connectGuarded(menuItem(QStringLiteral("N3")), &QAction::triggered, this,
                        [this] { N3Click(); });
}

void TForm3::N1Click() { app::showWindow(Form4); }

void TForm3::N2Click() { app::showWindow(Form5); }

void TForm3::N3Click()
{
    app::showWindow(Form1);
    app::hideWindow(Form3);
}
