#pragma once
// Lists of the host's windows are sorted as text, without regard to case.

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace host {

inline std::vector<std::string> NachTextSortiert(std::vector<std::string> zeilen) {
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(QString::fromStdString(a), QString::fromStdString(b),
                                Qt::CaseInsensitive) < 0;
    });
    return zeilen;
}

} // namespace host
