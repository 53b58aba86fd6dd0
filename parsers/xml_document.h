// A small, forgiving XML reader and a lenient JSON tokenizer that fill the same element tree.
//
// The XML reader knows start tags, end tags, empty-element tags, attributes in double quotes
// and character content; it skips declarations, processing instructions and comments. It never
// reports a syntax error: any text yields a tree. All text is UTF-16; a character is one 16-bit
// unit.
#pragma once

#include <cstddef>
#include <iterator>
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

// One attribute as written: its name, trimmed, and the text between its double quotes.
struct CXmlAttribute {
  std::u16string_view m_strName;
  std::u16string_view m_strValue;
};

// The attributes of an element in the order written, read-only, kept by the document. A name
// written twice is listed twice; the later value is the one that counts.
class CXmlAttributes {
 public:
  using value_type = CXmlAttribute;
  using const_iterator = const CXmlAttribute*;
  using iterator = const_iterator;

  const_iterator begin() const { return m_data; }
  const_iterator end() const { return m_data + m_size; }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  const CXmlAttribute& operator[](std::size_t index) const { return m_data[index]; }
  // The attribute written last under exactly `name` (names compare case-sensitively), or null.
  const CXmlAttribute* Find(std::u16string_view name) const;

 private:
  friend class CXmlElementStore;
  const CXmlAttribute* m_data = nullptr;
  std::size_t m_size = 0;
};

// One element: a name, the raw attribute text and its attributes, character content and the
// child elements. The elements of a tree belong to its document, and so does the text their
// names, attributes and content view: the document's own text, or, where the content had to
// lose characters on the way, its store.
class CXmlElement {
 public:
  // The value of m_posChild when no walk is under way.
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  CXmlElement() = default;
  CXmlElement(const CXmlElement&) = delete;
  CXmlElement& operator=(const CXmlElement&) = delete;

  // The value stored under exactly `name`, or empty text when there is none.
  std::u16string GetAttribute(std::u16string_view name) const;
  // The character content with its entity and character references decoded.
  std::u16string GetText() const;

  // The start tag's text before its first space; in a tree built from JSON, the key.
  std::u16string_view m_strName;
  // The start tag's text after that first space, trimmed: the raw attribute text.
  std::u16string_view m_strAttributes;
  // Child elements in document order, owned by the document.
  CXmlChildren m_children;
  // The name="value" pairs of the raw attribute text; values are kept as written.
  CXmlAttributes m_attributes;
  // The containing element; null for the root. Not owned.
  CXmlElement* m_pParent = nullptr;
  // Index in m_children of the child that GetNextChild returns next; npos when the walk is over.
  std::size_t m_posChild = npos;
  // Character content, trimmed, with references left as written.
  std::u16string_view m_strText;
};

// Where a document keeps its elements, their child and attribute lists and the few texts that
// are not views of the document's text: blocks that grow with the tree and are released all
// together. Everything kept here is trivially destructible, so nothing is destroyed one by one.
class CXmlElementStore {
 public:
  CXmlElementStore() = default;
  CXmlElementStore(const CXmlElementStore&) = delete;
  CXmlElementStore& operator=(const CXmlElementStore&) = delete;

  // A new empty element, valid until Clear.
  CXmlElement* New();
  // Appends `child` to `children`, which must be empty or have been filled by this store.
  void Append(CXmlChildren& children, CXmlElement* child);
  // A copy of the attributes, valid until Clear.
  CXmlAttributes Keep(const std::vector<CXmlAttribute>& attributes);
  // Room for `count` characters, valid until Clear.
  char16_t* NewChars(std::size_t count);
  // A copy of `text`, valid until Clear.
  std::u16string_view KeepText(std::u16string_view text);
  // Empties `children` without touching the storage; for lists whose storage Clear releases.
  static void Forget(CXmlChildren& children) { children = CXmlChildren(); }
  // Releases all storage.
  void Clear();

 private:
  template <typename T>
  T* Allocate(std::size_t count) {
    return static_cast<T*>(Allocate(sizeof(T) * count));
  }
  void* Allocate(std::size_t bytes);

  std::vector<std::unique_ptr<std::max_align_t[]>> m_blocks;
  std::byte* m_pNext = nullptr;
  std::size_t m_nLeft = 0;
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

  // Copy of the text last parsed, which the tree's names, attributes and texts view: changing
  // it leaves them dangling.
  std::u16string m_strXml;
  // The document element.
  CXmlElement m_root;
  // The element that receives new children while parsing.
  CXmlElement* m_pCurrent = &m_root;

 private:
  void Reset();
  void SetCurrentText(std::u16string_view content, bool hasStrayAngles);
  void OnTag(TagKind kind, std::u16string_view text);
  void SetAttributes(CXmlElement& element, std::u16string_view raw);

  std::u16string m_tagScratch;
  std::vector<CXmlAttribute> m_attributeScratch;
  CXmlElementStore m_elements;
};

// Decodes the references amp, lt, gt, quot, apos and nbsp (any case; nbsp gives a plain
// space) and decimal or hexadecimal character references. Anything that is not a complete
// reference, an ampersand at the end included, is kept as written. A character reference to
// no valid character (zero, a surrogate, above U+10FFFF) gives U+FFFD.
std::u16string DecodeEntities(std::u16string_view text);
