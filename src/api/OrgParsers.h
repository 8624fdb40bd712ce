// Readers of the organisation directory's replies: the tree below a unit, the branch that holds someone, a search.
#pragma once

#include "data/OrgElement.h"
#include "data/SearchResponseData.h"

class JsonNode;

struct FuzzySearchResult
{
    SearchResponseData people;
    /// As the service counts the hits, which need not match the page.
    int count = 0;
    OrgElementList units;
};

/// The units, then the employees, of one unit.
OrgElementList resolveJsonGetOrg(const JsonNode& root);
/// The located unit first, then its branch depth first, each unit followed by what lies below it.
OrgElementList resolveJsonGetLocateOrg(const JsonNode& root);
FuzzySearchResult resolveJsonGetFuzzyRult(const JsonNode& root);
