#pragma once

namespace kerbside {

class TypeRegistry;

/// The general-purpose components: gauges, buttons, lists, scrolling, paging and utilities.
void RegisterGenericUi(TypeRegistry& types);

}  // namespace kerbside
