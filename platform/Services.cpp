#include "Services.h"

#include <QDesktopServices>
#include <QMessageBox>

bool QtBrowser::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtMessageBox::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}
