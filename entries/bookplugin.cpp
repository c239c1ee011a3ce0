// The workbook readers' entry: the one object the program finds in the module.
#include "bookmodule.h"
#include "bookreaders.h"

#include <QObject>

#include <new>

namespace entries::workbook {

class ReadersPlugin : public QObject, public ReadersModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID USP_WORKBOOK_MODULE_IID)
    Q_INTERFACES(entries::workbook::ReadersModule)

public:
    // readBook reports damaged and password-protected books as Error too, so they arrive here as
    // Refused with their sentence ready to show.
    Outcome read(QByteArrayView bytes, const QString& decimalSeparator, Workbook& book,
                 QString& refused) override
    {
        try {
            // The assignment happens only once readBook has returned, so a refusal leaves the
            // caller's book as it was.
            book = detail::readBook(bytes, decimalSeparator);
            return Outcome::Read;
        } catch (const Error& e) {
            refused = QString::fromStdString(e.message());
            return Outcome::Refused;
        } catch (const std::bad_alloc&) {
            return Outcome::OutOfMemory;
        }
    }
};

}  // namespace entries::workbook

#include "bookplugin.moc"
