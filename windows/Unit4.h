#pragma once

#include "app/formbase.h"

// The instruction window: three numbered steps, no controls that act.
class TForm4 : public app::FormBase {
    Q_OBJECT
public:
    TForm4();
};
