#pragma once

#include "app/formbase.h"

// The results window: the header, fourteen class blocks and the overall block.
class TForm3 : public app::FormBase {
    Q_OBJECT
public:
    TForm3();

    void N1Click();
    void N2Click();
    void N3Click();
};
