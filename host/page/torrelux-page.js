// The host's script for the page around a Torrelux menu: keyboard focus and touch turn the tower
// as the pointer does, and the link to the page being shown is marked as the current page.
//
// The menu's own hover script turns the tower when the pointer enters or leaves a block. This
// script replays those pointer events on a block, so the turn is the menu script's own, whatever
// that script does with them.
(() => {
  'use strict';

  const menus = document.querySelectorAll('nav.torrelux-menu');

  const dispatch = (block, bubbling, direct) => {
    block.dispatchEvent(new MouseEvent(bubbling, { bubbles: true, cancelable: true, view: window }));
    block.dispatchEvent(new MouseEvent(direct, { view: window }));
  };
  const enter = (block) => dispatch(block, 'mouseover', 'mouseenter');
  const leave = (block) => dispatch(block, 'mouseout', 'mouseleave');

  // The block of the menu that holds `node`, or null.
  const blockIn = (menu, node) => {
    const block = node instanceof Element ? node.closest('.block') : null;
    return block && menu.contains(block) ? block : null;
  };

  // The address of a page without its fragment and query, and a folder's index page as the folder.
  const pageOf = (address) => address.split('#')[0].split('?')[0].replace(/\/index\.html?$/i, '/');

  // Whether the last press came from a finger; a key press ends it.
  let touch = false;
  document.addEventListener('pointerdown', (event) => {
    touch = event.pointerType === 'touch';
    for (const menu of menus) {
      if (touch) menu.setAttribute('data-input', 'touch');
      else menu.removeAttribute('data-input');
    }
  }, true);
  document.addEventListener('keydown', () => { touch = false; }, true);

  for (const menu of menus) {
    let focused = null;  // the block whose link has the keyboard focus

    // Keyboard: moving the focus into a block enters it, leaving the menu leaves it, as the
    // pointer does.
    menu.addEventListener('focusin', (event) => {
      const block = blockIn(menu, event.target);
      if (!block || block === focused) return;
      if (focused) leave(focused);
      focused = block;
      enter(block);
    });
    menu.addEventListener('focusout', (event) => {
      if (!focused || menu.contains(event.relatedTarget)) return;
      leave(focused);
      focused = null;
    });
    menu.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && menu.contains(document.activeElement)) document.activeElement.blur();
    });

    // Touch: without hover, the first tap on a block turns the tower to it and the second tap
    // on the same block follows its link. Taps are told apart when the finger goes down, so that
    // where a browser itself makes a first tap a hover without a click, the second tap still
    // follows the link.
    let armed = null;        // the block a finger tapped last
    let tapFollows = false;  // whether the tap under way is the second on its block
    document.addEventListener('pointerdown', (event) => {
      const block = touch ? blockIn(menu, event.target) : null;
      tapFollows = block !== null && block === armed;
      armed = block;
    }, true);
    menu.addEventListener('click', (event) => {
      const block = event.target instanceof Element && event.target.closest('a') ? blockIn(menu, event.target) : null;
      if (!block || !touch || tapFollows) return;
      event.preventDefault();
      enter(block);
    });

    // For assistive technology the tower is a list of links, each named by its label alone: the
    // icon glyph and the empty faces are hidden, and each label reads in the direction of its own
    // text.
    for (const tower of menu.querySelectorAll(':scope > div[id^="cv_"]')) tower.setAttribute('role', 'list');
    for (const block of menu.querySelectorAll('.block')) {
      block.setAttribute('role', 'listitem');
      for (const face of block.querySelectorAll(':scope > .side:not(.front)')) face.setAttribute('aria-hidden', 'true');
    }
    for (const icon of menu.querySelectorAll('.block .front i, .block .front svg'))
      icon.setAttribute('aria-hidden', 'true');
    for (const label of menu.querySelectorAll('.block .label')) label.setAttribute('dir', 'auto');

    // The current page: a link whose address is the page being shown. An empty link and a link
    // to a fragment only point at no page of their own.
    const here = pageOf(location.href);
    for (const link of menu.querySelectorAll('.block a[href]')) {
      const written = link.getAttribute('href').trim();
      if (written !== '' && !written.startsWith('#') && pageOf(link.href) === here) link.setAttribute('aria-current', 'page');
    }
  }
})();
