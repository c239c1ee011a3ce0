#pragma once

#include <QDate>
#include <QString>

namespace document {

// "<subject> <yyyy-MM-dd>.<extension>", the subject made safe as a file name
// on any common system: no folder separators or reserved characters, no
// control characters, no leading "-" or ".", bounded length; "Отчет" when
// nothing of it is left.
QString proposedFileName(const QString& subject, const QDate& date, QStringView extension = u"pdf");

}  // namespace document
