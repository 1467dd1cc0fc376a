/*
 * Lists Qt's mounted volumes that are valid, ready and not the root, as their root paths, sorted
 * so callers get a fixed order.
 */
#include "recordings/qt/mounted_drives.h"

#include <QStorageInfo>

#include <algorithm>

namespace qm {

std::vector<std::filesystem::path> mountedDrives()
{
    std::vector<std::filesystem::path> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            drives.emplace_back(volume.rootPath().toStdString());
    }
    std::ranges::sort(drives);
    return drives;
}

} // namespace qm
