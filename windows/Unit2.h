#pragma once

#include "app/formbase.h"
#include "report/figures.h"

// The data-entry window: class count, the classes and their five counts.
class TForm2 : public app::FormBase {
    Q_OBJECT
public:
    TForm2();

    // The class chosen in the list of slot 1 … 14: the index 0 … 13 of the
    // item its text names, or -1 while the text names none.
    int itemIndex(int slot) const;

    void TrackBar1Change();
    void Button43Click();

    // Each slot's "Добавить", slot 1 … 14.
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();

    // Slot 1's fields take digits only.
    void Edit1KeyPress(char16_t& key);
    void Edit2KeyPress(char16_t& key);
    void Edit3KeyPress(char16_t& key);
    void Edit4KeyPress(char16_t& key);
    void Edit5KeyPress(char16_t& key);

    void Button1Click();  // every "Назад"
    void N1Click();
    void N2Click();
    void N3Click();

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
    void buildSlot(int slot);
    void revealSlot(int slot);
    // The report for the first `classes` slots, fixed by the button pressed.
    void showReport(int classes);
    report::TextSource fieldText(int number) const;
    static report::TextSink labelSink(int number);
};
