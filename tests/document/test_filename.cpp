// The file name a save dialog proposes: the subject, made safe, and the date.
#include "document/filename.h"

#include <gtest/gtest.h>

namespace {

TEST(ProposedFileName, SubjectMadeSafePlusDate)
{
    const QDate date(2025, 3, 5);
    const struct {
        QString subject, name;
    } cases[] = {
        {QStringLiteral("Алгебра"), QStringLiteral("Алгебра 2025-03-05.pdf")},
        {QStringLiteral("Алгебра/Геометрия"), QStringLiteral("Алгебра_Геометрия 2025-03-05.pdf")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i"), QStringLiteral("a_b_c_d_e_f_g_h_i 2025-03-05.pdf")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_.._etc_passwd 2025-03-05.pdf")},
        {QStringLiteral("-rf Физика"), QStringLiteral("rf Физика 2025-03-05.pdf")},
        {QStringLiteral(" .-. .hidden"), QStringLiteral("hidden 2025-03-05.pdf")},
        {QStringLiteral("Русский\tязык\n\r  и   литература"),
         QStringLiteral("Русский язык и литература 2025-03-05.pdf")},
        {QStringLiteral("a\u202Efdp.exe"), QStringLiteral("a fdp.exe 2025-03-05.pdf")},
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
         QStringLiteral("a_b 2025-03-05.pdf")},
        {QStringLiteral("\U0001F4DA Чтение"), QStringLiteral("\U0001F4DA Чтение 2025-03-05.pdf")},
        {QString(), QStringLiteral("Отчет 2025-03-05.pdf")},
        {QStringLiteral(" \t-..- "), QStringLiteral("Отчет 2025-03-05.pdf")},
        {QString(150, u'я'), QString(100, u'я') + QStringLiteral(" 2025-03-05.pdf")},
        {QString(99, u'я') + QStringLiteral(" x"),
         QString(99, u'я') + QStringLiteral(" 2025-03-05.pdf")},
        // Three bytes each in UTF-8: the name stays within a file system's 255 bytes.
        {QString(150, QChar(0x4E2D)),
         QString(66, QChar(0x4E2D)) + QStringLiteral(" 2025-03-05.pdf")},
    };
    // Leading dots go and a slash becomes an underscore, so "../../etc/passwd" gives
    // "_.._etc_passwd". With 99 letters, a blank and "x", the cut at 100 characters leaves a
    // trailing blank, which is dropped as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        const QString name = document::proposedFileName(c.subject, date);
        EXPECT_EQ(name, c.name);
        // The limit counts UTF-8 bytes of the whole name, date and extension included: 66
        // characters of three bytes are 198, and the 15 bytes of " 2025-03-05.pdf" make 213.
        EXPECT_LE(name.toUtf8().size(), 255);
    }
}

TEST(ProposedFileName, WithoutADateOnlyTheSubject)
{
    // A default QDate is invalid; the blank that would come before the date is left out with it.
    EXPECT_EQ(document::proposedFileName(QStringLiteral("Химия"), QDate()),
              QStringLiteral("Химия.pdf"));
}

TEST(ProposedFileName, TheEntriesFileTakesItsOwnExtension)
{
    // The extension is passed without its dot, and the subject is cleaned in the same way as for a
    // PDF.
    EXPECT_EQ(document::proposedFileName(QStringLiteral("Химия/физика"), QDate(2025, 3, 5), u"csv"),
              QStringLiteral("Химия_физика 2025-03-05.csv"));
}

TEST(ProposedFileName, APairedCharacterIsNeverCut)
{
    const QString emoji = QStringLiteral("\U0001F4DA");
    const QString name = document::proposedFileName(QStringLiteral("x") + emoji.repeated(60), {});
    // "x" and 49 emoji take 1 + 49 × 2 = 99 UTF-16 units. A cut at 100 would split the fiftieth
    // surrogate pair, so that character is dropped whole.
    EXPECT_EQ(name, QStringLiteral("x") + emoji.repeated(49) + QStringLiteral(".pdf"));
}

}  // namespace
