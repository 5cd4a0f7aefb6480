/*
 * Parses both texts to numbers, computes, and turns the result back into text: 2.5 times 4 gives
 * 10.
 */
#include "CostTotals.h"

#include "Numbers.h"

QString rowTotalText(const QString& price, const QString& quantity)
{
    return plainText(parseLenient(price) * parseLenient(quantity));
}

QString addedTo(const QString& sum, const QString& amount)
{
    return plainText(parseLenient(sum) + parseLenient(amount));
}
