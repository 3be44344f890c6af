/*
 * Puts a proxy between Qt's file dialog and its file model that rewrites the displayed size and
 * date of files and passes other data through. A proxy model has no effect on a native dialog, so
 * that is switched off first.
 */
#include "KitDateidialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace kit {

namespace {

// The file model's size and date columns in the default locale.
class TOrtsueblicheDateien : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int groesse = 1, datum = 3;
        auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !dateien || (index.column() != groesse && index.column() != datum))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex q = mapToSource(index);
        // Folders keep the model's own size text; only files are formatted.
        if (index.column() == groesse)
            return dateien->isDir(q) ? dateien->data(q, role) : QLocale().formattedDataSize(dateien->size(q));
        return QLocale().toString(dateien->lastModified(q), QLocale::ShortFormat);
    }
};

} // namespace

void DateidialogEinrichten(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new TOrtsueblicheDateien(&dialog));
}

} // namespace kit
