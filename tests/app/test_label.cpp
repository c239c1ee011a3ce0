#include "app/kit/label.h"

#include <QLabel>
#include <QString>

// A label sized by anything but setCaption() would leave its text clipped and
// the scroll range short, so QLabel's text setters must not compile on one.

namespace {

template <class L>
concept SetsText = requires(L& label)
{
    label.setText(QString());
};
template <class L>
concept SetsInteger = requires(L& label)
{
    label.setNum(1);
};
template <class L>
concept SetsDouble = requires(L& label)
{
    label.setNum(1.5);
};
template <class L>
concept Clears = requires(L& label)
{
    label.clear();
};

// The checks see the setters where they exist.
static_assert(SetsText<QLabel> && SetsInteger<QLabel> && SetsDouble<QLabel> && Clears<QLabel>);

static_assert(!SetsText<app::Label>);
static_assert(!SetsInteger<app::Label>);
static_assert(!SetsDouble<app::Label>);
static_assert(!Clears<app::Label>);

}  // namespace
