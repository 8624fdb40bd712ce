// The place where a post was written.
#pragma once

#include "data/Field.h"

class AddressData
{
    MURMEL_FIELD(double, latitude, Latitude)
    MURMEL_FIELD(double, longitude, Longitude)
    /// Province, city and district without a separator, for display.
    MURMEL_FIELD(QString, address, Address)
};
