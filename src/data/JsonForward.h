// What a record's header needs to declare its JSON form.
#pragma once

class JsonNode;

template <typename Record>
class JsonFields;
