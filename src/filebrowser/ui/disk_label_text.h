#pragma once

#include <QString>

#include <string>

namespace tt {

// A disk's label ("Disk 1-2") in the user's language; a label of another form stays.
QString diskLabelText(const std::string& label);

} // namespace tt
