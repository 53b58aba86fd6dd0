// The host's sub-menus: each top-level block's children as a list of links that belongs to the
// block. A list opens when the pointer enters its item, when the keyboard focus does and on the
// first tap of a finger (the page's script turns the tower for that tap as the pointer does), and
// with Enter or Space on its button; it closes with Escape, when the focus leaves the item, when
// the pointer has left it for a moment and on a press elsewhere. A list that closes around the
// focus hands the focus to its button.
//
// The sub-menus come after the object's wrapper in the page. Each is moved into its block, after
// the block's faces: the keyboard and screen readers then meet the children right after the
// block's link, and the block's position among its siblings, which the tower's turn uses, stays.
(() => {
  'use strict';

  const CLOSE_DELAY_MS = 400;

  // Every list with its button and the element it belongs to: the block, or the item.
  const disclosures = [];
  let pointer = 'mouse';  // the kind of the last press

  const isOpen = (d) => !d.list.hidden;

  // Where a list fits in the window: the first of `places` that keeps it inside, else the last.
  const place = (d) => {
    const places = d.block ? ['right', 'left', 'below'] : ['right', 'left', 'inline'];
    const width = document.documentElement.clientWidth;
    d.list.style.top = '';
    for (const where of places) {
      d.list.dataset.place = where;
      const box = d.list.getBoundingClientRect();
      if (box.left >= 0 && box.right <= width) break;
    }
    // A list beside its item is raised as far as the window's foot needs and its head allows.
    if (d.list.dataset.place === 'right' || d.list.dataset.place === 'left') {
      const box = d.list.getBoundingClientRect();
      const over = Math.min(box.bottom - window.innerHeight, box.top);
      if (over > 0) d.list.style.top = `${- over}px`;
    }
  };

  const close = (d) => {
    if (!isOpen(d)) return;
    clearTimeout(d.timer);
    for (const inner of disclosures)
      if (inner !== d && d.list.contains(inner.owner)) close(inner);
    if (d.list.contains(document.activeElement)) d.toggle.focus();
    d.list.hidden = true;
    d.toggle.setAttribute('aria-expanded', 'false');
    d.block?.removeAttribute('data-torrelux-open');
  };

  const open = (d) => {
    clearTimeout(d.timer);
    if (isOpen(d)) return;
    // Only one list open on each level: every open list that is not around this one closes.
    for (const other of disclosures)
      if (other !== d && isOpen(other) && !other.list.contains(d.owner) && !other.owner.contains(d.owner)) close(other);
    d.list.hidden = false;
    d.toggle.setAttribute('aria-expanded', 'true');
    d.block?.setAttribute('data-torrelux-open', '');
    place(d);
  };

  // Whether the keyboard's focus is in `element`: then a pointer leaving it does not close it.
  const keyboardIn = (element) =>
      element.contains(document.activeElement) && document.activeElement.matches(':focus-visible');

  const wire = (d) => {
    d.owner.addEventListener('mouseenter', () => open(d));
    d.owner.addEventListener('mouseleave', () => {
      clearTimeout(d.timer);
      d.timer = setTimeout(() => {
        if (!keyboardIn(d.owner)) close(d);
      }, CLOSE_DELAY_MS);
    });
    d.owner.addEventListener('focusin', () => {
      if (!d.kept) open(d);
    });
    d.owner.addEventListener('focusout', (event) => {
      if (d.owner.contains(event.relatedTarget)) return;
      d.kept = false;
      if (!d.owner.matches(':hover')) close(d);
    });
    // Escape closes the innermost open list around the focus and keeps the focus in its item;
    // the list stays closed until the focus leaves the item. With no list open, the key goes on
    // to the page's script.
    d.owner.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !isOpen(d)) return;
      event.stopPropagation();
      d.kept = true;
      close(d);
    });
    // The keyboard's Enter or Space opens and closes the list; a pointer's press only opens it,
    // since the pointer opened it already on its way to the button.
    d.toggle.addEventListener('click', (event) => {
      if (event.detail === 0 && isOpen(d)) {
        d.kept = true;
        close(d);
      } else {
        d.kept = false;
        open(d);
      }
    });
    // The first tap on an item with children opens them; the second follows its link. Whether
    // the list was open is taken when the finger went down: the browser's own pointer events
    // for the tap, which open it, come before the click.
    if (!d.block) {
      d.owner.querySelector(':scope > a').addEventListener('click', (event) => {
        if (pointer === 'touch' && !d.openAtPress) {
          event.preventDefault();
          open(d);
        }
      });
    }
  };

  for (const holder of document.querySelectorAll('nav.torrelux-menu .torrelux-submenus')) {
    const wrapper = document.getElementById(holder.dataset.menu);
    for (const submenu of [...holder.children]) {
      const block = wrapper && document.getElementById(submenu.dataset.block);
      if (block && block.parentElement === wrapper) block.appendChild(submenu);
    }
    holder.remove();
    if (!wrapper) continue;
    const half = () => wrapper.style.setProperty('--torrelux-half', `${Math.trunc(wrapper.offsetWidth / 2)}px`);
    half();
    window.addEventListener('resize', half);
    for (const toggle of wrapper.querySelectorAll('.torrelux-submenu-toggle')) {
      const list = document.getElementById(toggle.getAttribute('aria-controls'));
      if (!list) continue;
      const block =
          toggle.parentElement.classList.contains('torrelux-submenu') ? toggle.parentElement.parentElement : null;
      const d = {toggle, list, block, owner: block || toggle.parentElement, timer: 0, kept: false, openAtPress: false};
      disclosures.push(d);
      wire(d);
    }
  }

  // A press outside an open list's item closes it at once.
  document.addEventListener('pointerdown', (event) => {
    pointer = event.pointerType;
    for (const d of disclosures) d.openAtPress = isOpen(d);
    for (const d of disclosures)
      if (isOpen(d) && !d.owner.contains(event.target)) close(d);
  }, true);
  window.addEventListener('resize', () => {
    for (const d of disclosures)
      if (isOpen(d)) place(d);
  });
})();
