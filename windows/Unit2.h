#pragma once

#include "app/formbase.h"

// The data-entry window: class count, the classes and their five counts.
class TForm2 : public app::FormBase {
    Q_OBJECT
public:
    TForm2();

    void Button1Click();  // every "Назад"
    void N1Click();
    void N2Click();
    void N3Click();
    void Button43Click();

    // "Далее" of class count 1 … 14.
    void Button16Click();
    void Button18Click();
    void Button20Click();
    void Button22Click();
    void Button24Click();
    void Button26Click();
    void Button28Click();
    void Button30Click();
    void Button32Click();
    void Button34Click();
    void Button36Click();
    void Button38Click();
    void Button40Click();
    void Button42Click();

private:
    void showReport(int classes);
};
