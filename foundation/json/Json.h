#pragma once

// The whole JSON framework: the node handles, the reader and the writer.
#include "foundation/json/JArray.h"
#include "foundation/json/JCollection.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/Lexer.h"
