// A small, forgiving XML reader and a lenient JSON tokenizer that fill the same element tree.
//
// The XML reader knows start tags, end tags, empty-element tags, attributes in double quotes
// and character content; it skips declarations, processing instructions and comments. It never
// reports a syntax error: any text yields a tree. All text is UTF-16; a character is one 16-bit
// unit.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CXmlElement;

// The children of an element, in document order: a read-only array of pointers whose storage,
// like the elements themselves, belongs to the document.
class CXmlChildren {
 public:
  using value_type = CXmlElement*;
  using const_iterator = CXmlElement* const*;
  using iterator = const_iterator;

  const_iterator begin() const { return m_data; }
  const_iterator end() const { return m_data + m_size; }
  std::reverse_iterator<const_iterator> rbegin() const { return std::reverse_iterator(end()); }
  std::reverse_iterator<const_iterator> rend() const { return std::reverse_iterator(begin()); }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  CXmlElement* operator[](std::size_t index) const { return m_data[index]; }
  CXmlElement* front() const { return m_data[0]; }
  CXmlElement* back() const { return m_data[m_size - 1]; }

 private:
  friend class CXmlElementStore;
  CXmlElement** m_data = nullptr;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

// One element: a name, the raw attribute text and its attributes, character content and the
// child elements. The elements of a tree belong to its document.
class CXmlElement {
 public:
  // The value of m_posChild when no walk is under way.
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  CXmlElement() = default;
  virtual ~CXmlElement() = default;
  CXmlElement(const CXmlElement&) = delete;
  CXmlElement& operator=(const CXmlElement&) = delete;

  // The value stored under exactly `name`, or empty text when there is none.
  std::u16string GetAttribute(std::u16string_view name) const;
  // The character content with its entity and character references decoded.
  std::u16string GetText() const;
  // Adds the name="value" pairs of raw attribute text to m_attributes; a later value replaces
  // an earlier one of the same name. Values are kept as written; only double quotes delimit.
  void ParseAttributes(std::u16string_view raw);

  // The start tag's text before its first space; in a tree built from JSON, the key.
  std::u16string m_strName;
  // The start tag's text after that first space, trimmed: the raw attribute text.
  std::u16string m_strAttributes;
  // Child elements in document order, owned by the document.
  CXmlChildren m_children;
  // Attribute values by attribute name; names compare case-sensitively.
  std::map<std::u16string, std::u16string, std::less<>> m_attributes;
  // The containing element; null for the root. Not owned.
  CXmlElement* m_pParent = nullptr;
  // Index in m_children of the child that GetNextChild returns next; npos when the walk is over.
  std::size_t m_posChild = npos;
  // Character content, trimmed, with references left as written.
  std::u16string m_strText;
};

// Where a document keeps its elements and their child lists: blocks that grow with the tree.
// Elements are constructed as they are handed out and destroyed all together, without
// recursion.
class CXmlElementStore {
 public:
  CXmlElementStore() = default;
  ~CXmlElementStore() { Clear(); }
  CXmlElementStore(const CXmlElementStore&) = delete;
  CXmlElementStore& operator=(const CXmlElementStore&) = delete;

  // A new empty element, valid until Clear.
  CXmlElement* New();
  // Appends `child` to `children`, which must be empty or have been filled by this store.
  void Append(CXmlChildren& children, CXmlElement* child);
  // Empties `children` without touching the storage; for lists whose storage Clear releases.
  static void Forget(CXmlChildren& children) { children = CXmlChildren(); }
  // Destroys every element and releases all storage.
  void Clear();

 private:
  CXmlElement** NewSlots(std::size_t count);

  struct Block {
    CXmlElement* elements;
    std::size_t used;
    std::size_t capacity;
  };
  std::vector<Block> m_blocks;
  // Storage for child lists: a list that outgrows its slots moves to twice as many.
  std::vector<std::unique_ptr<CXmlElement*[]>> m_slotBlocks;
  std::size_t m_nSlotsLeft = 0;
  CXmlElement** m_pNextSlot = nullptr;
};

// A document: the root element and every element of its tree, which it owns. Element pointers
// taken from a document stay valid until its next Parse, Load, ParseJson or LoadJson, or its
// destruction.
class CXmlDocument {
 public:
  // What a tag between '<' and '>' is.
  enum class TagKind { ignored, start, end, emptyElement };

  CXmlDocument() = default;
  virtual ~CXmlDocument() = default;
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  // Reads a UTF-8 file (invalid bytes become U+FFFD, the text ends at the first zero byte),
  // removes every line feed, carriage return and tab, and parses it. False, keeping the
  // previous tree, only when the file cannot be opened or read.
  bool Load(const std::u16string& path);
  // Replaces the tree with the one the text gives. The first start tag becomes the root and
  // every later element a descendant of it; end tags close the current element whatever their
  // name. Always true.
  bool Parse(std::u16string text);
  // Starts a walk over the parent's children: the first child, or null when there is none.
  CXmlElement* GetFirstChild(CXmlElement* parent);
  // The next child of the walk that GetFirstChild started, or null when the walk is over.
  CXmlElement* GetNextChild(CXmlElement* parent);

  // Replaces the tree with one built from JSON text: the root is named "JSON", every object
  // member becomes a child named by its key holding the value's text or the members of an
  // object value; the items of an array under a key become children of the object's element,
  // each named by the key; other arrays name their items "unknown". Returns kJsonOk, or
  // kJsonInvalid or kJsonPartial, leaving a root with no name and no children.
  int ParseJson(std::u16string text);
  // ParseJson of a UTF-8 file's text; kJsonInvalid, keeping the previous tree, when the file
  // cannot be opened or read.
  int LoadJson(const std::u16string& path);

  // The kind of a tag buffer running from a '<' to a '>' inclusive, and in `text` the tag's
  // name and attributes without the '<', '>' and the '/' of an end or empty-element tag. A tag
  // whose '<' is followed by '!' or '?' (declarations, comments, processing instructions) is
  // ignored. `text` views `buffer` or `scratch`.
  static TagKind ClassifyTag(std::u16string_view buffer, std::u16string_view& text, std::u16string& scratch);

  // Appends a new empty element, owned by this document, to the parent's children.
  CXmlElement* AddChild(CXmlElement& parent);

  // Copy of the text last parsed.
  std::u16string m_strXml;
  // The document element.
  CXmlElement m_root;
  // The element that receives new children while parsing.
  CXmlElement* m_pCurrent = &m_root;

 private:
  void Reset();
  void SetCurrentText(std::u16string_view content, bool hasStrayAngles);
  void OnTag(TagKind kind, std::u16string_view text);

  std::u16string m_tagScratch;
  CXmlElementStore m_elements;
};

// Decodes the references amp, lt, gt, quot, apos and nbsp (any case; nbsp gives a plain
// space) and decimal or hexadecimal character references. Anything that is not a complete
// reference, an ampersand at the end included, is kept as written. A character reference to
// no valid character (zero, a surrogate, above U+10FFFF) gives U+FFFD.
std::u16string DecodeEntities(std::u16string_view text);
