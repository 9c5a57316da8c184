#include "platform/version_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace ww {

int CompareVersions(const std::string& a, const std::string& b) {
    const QStringList x = QString::fromStdString(a).trimmed().split('.');
    const QStringList y = QString::fromStdString(b).trimmed().split('.');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const int p = i < x.size() ? x[i].toInt() : 0;
        const int q = i < y.size() ? y[i].toInt() : 0;
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

std::string CheckForNewerVersion(const std::string& address, const std::string& current) {
    if (address.empty())
        return "No update address is set. Ask your administrator or see Help.";
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || !QStringList{"http", "https", "file"}.contains(url.scheme()))
        return "The update address is not valid:~" + address;

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    QNetworkReply* reply = network.get(request);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return "Unable to check for a newer version:~" + reply->errorString().toStdString();

    const std::string newest =
        QString::fromUtf8(reply->read(64)).section('\n', 0, 0).trimmed().toStdString();
    if (newest.empty() || CompareVersions(newest, "0") == 0)
        return "The update address did not name a version:~" + address;
    if (CompareVersions(newest, current) > 0)
        return "A newer version of Wagewright, " + newest + ", is available.~You have version " +
               current + ".";
    return "You have the newest version of Wagewright (" + current + ").";
}

}  // namespace ww
