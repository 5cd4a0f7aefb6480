/*
 * Turns a column or array enumerator into the cell it names, so that callers can choose a cell at
 * run time. Each template serves a const and a non-const accessor, the result following the
 * constness of the object passed in.
 */
#include "Analysis.h"

namespace {

template <class Row>
auto& cellOf(Row& row, CostColumn column)
{
    switch (column) {
    case CostColumn::Name:
        return row.name;
    case CostColumn::Price:
        return row.price;
    case CostColumn::Quantity:
        return row.quantity;
    case CostColumn::Total:
        return row.total;
    case CostColumn::SalePrice:
        return row.salePrice;
    case CostColumn::Profit:
        return row.profit;
    case CostColumn::Remark:
        break;
    }
    return row.remark;
}

template <class Part>
auto* arrayOf(Part& basic, BasicArray array, int element)
{
    const auto at = [element](auto& cells) -> decltype(&cells[0]) {
        // Element 4 of a four-cell array, or -1, gives nullptr here, which cellAt hands on and
        // cell turns into the empty text.
        return element >= 0 && static_cast<size_t>(element) < cells.size() ? &cells[static_cast<size_t>(element)]
                                                                             : nullptr;
    };
    switch (array) {
    case BasicArray::基本租金:
        return at(basic.基本租金);
    case BasicArray::使用電費:
        return at(basic.使用電費);
    case BasicArray::使用水費:
        return at(basic.使用水費);
    case BasicArray::員工費用:
        return at(basic.員工費用);
    case BasicArray::包吃費:
        return at(basic.包吃費);
    case BasicArray::包住費:
        return at(basic.包住費);
    case BasicArray::住宿開銷:
        break;
    }
    return at(basic.住宿開銷);
}

} // namespace

QString& CostRow::operator[](CostColumn column) { return cellOf(*this, column); }
const QString& CostRow::operator[](CostColumn column) const { return cellOf(*this, column); }

int basicArraySize(BasicArray array)
{
    // These counts must agree with the std::array sizes in BasicPart, since arrayOf takes its
    // bound from the arrays themselves.
    return array == BasicArray::基本租金 || array == BasicArray::員工費用 ? 9 : 4;
}

QString* BasicPart::cellAt(BasicArray array, int element) { return arrayOf(*this, array, element); }

const QString& BasicPart::cell(BasicArray array, int element) const
{
    // Static because a reference is returned: the empty text has to outlive the call.
    static const QString none;
    const QString* c = arrayOf(*this, array, element);
    return c ? *c : none;
}
