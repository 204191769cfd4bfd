/*
 * Overwrites a satellite record's editable fields with dialog values once the table position has
 * been checked.
 */
#include "channeldb/satellite_operations.h"

#include "channeldb/record_table.h"

namespace tt {

bool updateSatellite(Image& chdata, int position, const SatelliteValues& values)
{
    const auto table = satelliteTable(chdata);
    if (!table.contains(position))
        return false;
    // setId and setTransponderCount are never called here, so the identifier and transponder count
    // keep their values.
    const auto sat = table[position];
    sat.setName(values.name);
    sat.setPosition(values.position);
    sat.setLnbType(values.lnbType);
    sat.setLof1(values.lof1);
    sat.setLof2(values.lof2);
    sat.setTone(values.tone);
    sat.setDiseqc(values.diseqc);
    sat.setDiseqc11(values.diseqc11);
    sat.setLnbPower(values.lnbPower);
    sat.setMotorPosition(values.motorPosition);
    return true;
}

} // namespace tt
