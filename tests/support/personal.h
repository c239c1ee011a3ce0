#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

// Pupils' names are personal data: the outputs a report leaves by are
// searched for them.
namespace testing_support {

// Pupils with names that stand nowhere else, in the program or its fixtures.
inline const QStringList kUnusualNames {"Щегловитова Юнона", "Эйзенштадт Ярополк",
                                        "Ёлкина-Ъёлкина Фаина", "Цицерошвили Харитон"};

// A file, a copy or a document as text, by what it is.
struct Output {
    const char* name;
    QString text;
};

// Each output holds `held` (so that a name's absence means something) and
// none of the names, whole or by the surname alone.
inline void expectNoNames(const std::vector<Output>& outputs, const QString& held,
                          const QStringList& names)
{
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        EXPECT_TRUE(output.text.contains(held));
        for (const QString& name : names) {
            EXPECT_FALSE(output.text.contains(name));
            EXPECT_FALSE(output.text.contains(name.section(u' ', 0, 0)));
        }
    }
}

}  // namespace testing_support
