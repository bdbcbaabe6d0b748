/*
 * Parses the texts anew at each call and stores no number, so a changed key or value counts at
 * once.
 */
#include "foundation/records/key_value.h"

#include "foundation/toolkit/strings.h"

namespace dwellmix {

int KeyValue::GetKeyToInt() const {
    return ParseInt(Key).value_or(0);
}

int KeyValue::GetValueToInt() const {
    return ParseInt(Value).value_or(0);
}

float KeyValue::GetKeyToFloat() const {
    return ParseFloat(Key).value_or(0);
}

float KeyValue::GetValueToFloat() const {
    return ParseFloat(Value).value_or(0);
}

}  // namespace dwellmix
