#pragma once

#include "app/contracts/formbase.h"
#include "app/contracts/windows.h"

// The instruction window: three numbered steps, no controls that act.
class TForm4 : public app::FormBase {
    Q_OBJECT
public:
    explicit TForm4(const app::Windows& windows);
};
