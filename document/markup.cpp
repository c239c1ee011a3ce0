#include "markup.h"

#include <QMimeData>

namespace document::markup {

QString oneLine(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return result;
}

QString escaped(const QString& text) { return oneLine(text).toHtmlEscaped(); }

QString tableStart()
{
    return QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
        "style=\"border-collapse: collapse; border-style: solid; border-color: #808080;\">\n");
}

QString rowStart(bool overall)
{
    return overall ? QStringLiteral("<tr bgcolor=\"#f4f4f4\">") : QStringLiteral("<tr>");
}

QString width(int basisPoints) { return QString::number(basisPoints / 100.0) + u'%'; }

QString htmlStart(const QString& title, const std::vector<std::pair<QString, QString>>& lines)
{
    const QString heading = escaped(title);
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
        heading + QStringLiteral("</title></head>\n<body>\n");
    out += QStringLiteral("<p style=\"font-size:15pt; font-weight:bold;\">%1</p>\n").arg(heading);
    QStringList shown;
    for (const auto& [caption, value] : lines)
        shown << escaped(caption) + u' ' + escaped(value);
    out += QStringLiteral("<p style=\"margin-bottom:10px;\">%1</p>\n").arg(shown.join(u"<br>"));
    return out;
}

std::unique_ptr<QMimeData> mimeData(const QString& text, const QString& html)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setHtml(html);
    return data;
}

}  // namespace document::markup
