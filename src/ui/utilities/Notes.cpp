/*
 * Registers the text fields of two components that only hold notes and have no behaviour of their
 * own.
 */
#include "ui/utilities/Notes.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void missText::Describe(TypeInfo<missText>& type) {
    type.Field("missinfo", &missText::missinfo);
}

void DataFillHelper::Describe(TypeInfo<DataFillHelper>& type) {
    type.Field("sourceText", &DataFillHelper::sourceText)
        .Field("resultText", &DataFillHelper::resultText);
}

}  // namespace kerbside
