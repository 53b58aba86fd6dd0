#include "model/link_order.h"

namespace {

void Collect(CMenuItemArray& items, std::vector<CMenuItem*>& order) {
  for (CMenuItem& item : items) {
    order.push_back(&item);
    Collect(item.m_Children, order);
  }
}

}  // namespace

std::vector<CMenuItem*> ItemsInLinkOrder(CMenuItemArray& items) {
  std::vector<CMenuItem*> order;
  Collect(items, order);
  return order;
}
