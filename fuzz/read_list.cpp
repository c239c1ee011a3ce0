// Any bytes as a pupils' list: its first line names the file, the rest is
// the text, split into sheets at form feeds (each sheet's name on its first
// line) or, without one, read as a text file. The reader gives classes
// within its bounds, or its own error with a message of the expected form;
// each class counted by each of its columns adds up, a mark given to every
// row that stops it lets it be counted, leaving everyone out leaves no
// pupil, and no message holds a pupil's name whole.

#include "application.h"
#include "lists.h"

#include <QByteArrayView>
#include <QString>

#include <string_view>

using namespace entries::marks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const QString fileName = QString::fromStdString(fuzz::takeLine(rest));
    const QByteArrayView bytes(rest.data(), qsizetype(rest.size()));
    Reading reading;
    try {
        if (!bytes.contains('\f')) {
            reading = readText(bytes, fileName);
        } else {
            QList<entries::Sheet> sheets;
            for (const QByteArray& part : bytes.toByteArray().split('\f')) {
                std::string_view sheet(part.data(), std::size_t(part.size()));
                const QString name = QString::fromStdString(fuzz::takeLine(sheet));
                sheets << textSheet(
                    entries::csv::decode(QByteArrayView(sheet.data(), qsizetype(sheet.size()))),
                    name);
            }
            reading = readSheets(sheets, fileName);
        }
    } catch (const entries::Error& e) {
        fuzz::lists::checkMessage(QString::fromStdString(e.message()));
        return 0;
    }
    fuzz::lists::checkReading(reading);
    return 0;
}
